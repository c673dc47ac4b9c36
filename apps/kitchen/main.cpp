#include "engine/engine.h"
int main() { engine::Runtime rt; rt.RunFrames(10, 1.0f/60); return 0; }
