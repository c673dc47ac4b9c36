/*
 * Turns goal cells into numbers and carries the chapter-task record between memory and its
 * protobuf text in the save. On load the text becomes the live record, or a new record takes its
 * place, and the task manager then matches that record to the task table. On save the live record
 * is written back to PB_TaskData. Progress tests take the goal from a table row, so the record
 * itself stores no target.
 */
#include "game/liveops/task_data.h"

#include <charconv>
#include <exception>

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/liveops/task_manager.h"

namespace Tolmek_HotFix {

namespace {

// Reads the number at the start and ignores what follows it: " 12x" gives 12. Text without leading
// digits, or a value too large for 32 bits, gives 0.
int32_t ReadInt(std::string_view s) {
    int32_t v = 0;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    (void)p;
    return ec == std::errc() ? v : 0;
}

}  // namespace

// "5:3" gives {5, 3}; a plain "5" gives {5, 0}.
std::pair<int32_t, int32_t> TaskPair(const std::string& num) {
    const size_t colon = num.find(':');
    if (colon == std::string::npos) return {ReadInt(num), 0};
    return {ReadInt(std::string_view(num).substr(0, colon)), ReadInt(std::string_view(num).substr(colon + 1))};
}

int32_t TaskTarget(int32_t type, const std::string& num) {
    // For the decoration kinds the cell holds the id of a region or decoration, not an amount, so
    // it must not be read as a number.
    if (type == static_cast<int32_t>(eTaskType::UnlockDecorationGroup) || type == static_cast<int32_t>(eTaskType::UnlockDecoration))
        return 1;
    if (type == static_cast<int32_t>(eTaskType::RecipeOwnedByStar)) return TaskPair(num).first;
    return ReadInt(num);
}

bool TaskItemData::Meets(int32_t rowType, const std::string& num) const {
    if (rowType == static_cast<int32_t>(eTaskType::UnlockDecorationGroup) ||
        rowType == static_cast<int32_t>(eTaskType::UnlockDecoration))
        return progress > 0;
    return progress >= TaskTarget(rowType, num);
}

// Judges by the kind in the table row, not by the type saved in the record.
bool TaskItemData::isMeets() const {
    const Configs::TaskItem* row = cfg();
    return row && Meets(row->type, row->num);
}

TaskItemData::Message TaskItemData::ToProto() const {
    Message m;
    m.set_taskid(taskID);
    WriteProtected(type, m.mutable_type());
    WriteProtected(progress, m.mutable_progress());
    m.set_isreceive(isReceive);
    return m;
}

TaskItemData TaskItemData::FromProto(const Message& m) {
    TaskItemData d;
    d.taskID = m.taskid();
    ReadProtected(d.type, m.has_type(), m.type(), 0);
    ReadProtected(d.progress, m.has_progress(), m.progress(), 0);
    d.isReceive = m.isreceive();
    return d;
}

void TaskData::SaveNextFrame() { PlayerData::Save(); }

void TaskData::Serialize() { PlayerData::data().PB_TaskData = ProtoBufExtension::PB_SerializeToString(ToProto()); }

TaskData::Message TaskData::ToProto() const {
    Message m;
    for (const TaskItemData& t : taskItemDatas) *m.add_taskitemdatas() = t.ToProto();
    WriteProtected(curChapter, m.mutable_curchapter());
    WriteProtected(rewardedChapter, m.mutable_rewardedchapter());
    return m;
}

std::unique_ptr<TaskData> TaskData::FromProto(const Message& m) {
    auto d = std::make_unique<TaskData>();
    for (const auto& t : m.taskitemdatas()) d->taskItemDatas.push_back(TaskItemData::FromProto(t));
    ReadProtected(d->curChapter, m.has_curchapter(), m.curchapter(), 1);
    ReadProtected(d->rewardedChapter, m.has_rewardedchapter(), m.rewardedchapter(), 0);
    return d;
}

void TaskData::DeSerialize(const std::string& content, bool isCloudData) {
    // A reference to the slot that owns the record, so the assignments below replace what
    // TaskManager::taskData() returns.
    auto& live = PlayerData::data().Live<TaskData>();
    bool fresh = content.empty();
    if (!fresh) {
        try {
            live = FromProto(ProtoBufExtension::PB_DeserializeFromString<Message>(content));
            if (isCloudData) live->Save();
        } catch (const std::exception& e) {
            // The unreadable text is handed over before a new record takes its place, since a
            // later Serialize overwrites PB_TaskData.
            PlayerData::KeepUnreadable("PB_TaskData", content, e.what());
            engine::Debug::LogError("taskData 反序列化错误");
            fresh = true;
        }
    }
    if (fresh) {
        // The new record must be in the slot first, because InitRecord fills it through
        // taskData().
        live = std::make_unique<TaskData>();
        TaskManager::instance()->InitRecord();
    }
    // Has its own try block, so a failure while matching the table is logged and the loaded record
    // stays live.
    try {
        TaskManager::instance()->CheckDataByCfg();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("任务检查配置表错误 : ") + e.what());
    }
    int received = 0;
    for (const TaskItemData& t : live->taskItemDatas) received += t.isReceive;
    engine::Debug::Log("任务记录: 第" + std::to_string(live->curChapter.Get()) + "章, 已领取 " + std::to_string(received) + " 个");
}

}  // namespace Tolmek_HotFix
