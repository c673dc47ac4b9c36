#pragma once
// The engine core in one include.
#include "engine/core/async_operation.h"
#include "engine/core/concurrent_queue.h"
#include "engine/core/coroutine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/datetime.h"
#include "engine/core/text_format.h"
