#include "foundation/player_state/save_service.h"

#include <algorithm>

#include "foundation/player_state/save_data.h"
#include "foundation/player_state/save_format.h"
#include "foundation/player_state/save_helper.h"
#include "foundation/registry/kept_object.h"
#include "foundation/routines/delayed_worker.h"
#include "foundation/utils/scope_exit.h"
#include "platform/core/errors.h"
#include "platform/storage/folders.h"

namespace zb {

std::unique_ptr<SaveData> SaveService::_data;
Handle<SaveHelper> SaveService::_helper;

Path SaveService::SavePath() { return Folders::PersistentData() / "save.json"; }

SaveData& SaveService::Data() {
    EnsureInitialized();
    return *_data;
}

void SaveService::EnsureInitialized() {
    if (_data) return;
    LoadOrCreate();
    CreateHelper();
    _helper->StartAutoSave(AutoSaveInterval);
}

namespace {

/// The record is a few kilobytes; a file far beyond that is not one that we wrote.
constexpr std::size_t MaxSaveBytes = MiB;

std::string Listed(const std::vector<std::string>& keys) {
    constexpr std::size_t MaxNamed = 10;
    std::string list;
    for (std::size_t index = 0; index < std::min(keys.size(), MaxNamed); ++index)
        list += (index > 0 ? ", " : "") + keys[index];
    if (keys.size() > MaxNamed) list += fmt::format(" and {} more", keys.size() - MaxNamed);
    return list;
}

}  // namespace

std::optional<std::string> SaveService::ReadFile() {
    try {
        return Files::ReadText(SavePath(), MaxSaveBytes);
    } catch (const std::system_error& error) {
        if (error.code() == FileError::TooLarge) throw;
        // The disk or the folder is at fault, not the content: whatever is there may still be the player's.
        _writingStopped = true;
        throw FatalError(
            fmt::format("Can't read the save file {}: {}. It is left as it is, and the game won't "
                        "start until it can read it.",
                        SavePath().string(), error.code().message()));
    }
}

void SaveService::LoadOrCreate() {
    _data = std::make_unique<SaveData>();
    _suppressDirty = true;
    try {
        const auto text = ReadFile();
        _dirty = !text;
        if (text) TakeReadable(SaveFormat::Read(*text, *_data));
    } catch (const FatalError&) {
        _suppressDirty = false;
        throw;
    } catch (const std::exception& error) {
        Log::Warning("[Save] The save file is unreadable; starting from the defaults. {}", error.what());
        *_data = SaveData();
        _unreadableFileInPlace = true;
        _startedFromDefaults = true;
        _dirty = true;
    }
    _suppressDirty = false;
    Save();
}

void SaveService::TakeReadable(const std::vector<std::string>& dropped) {
    if (dropped.empty()) return;
    Log::Warning(
        "[Save] The save file holds values of the wrong type or out of range, which start from "
        "their defaults: {}.",
        Listed(dropped));
    _unreadableFileInPlace = true;
    _startedFromDefaults = true;
    _dirty = true;
}

void SaveService::CreateHelper() { _helper = CreateKept<SaveHelper>("SaveHelper"); }

void SaveService::HandleChange(SaveBehaviour behaviour) {
    if (_suppressDirty) return;
    EnsureInitialized();
    _dirty = true;
    if (behaviour == SaveBehaviour::SaveNow) Save();
    if (behaviour == SaveBehaviour::SaveAtFrameEnd) TryScheduleFrameEndSave();
}

void SaveService::Save() {
    EnsureInitialized();
    if (!_dirty || _writingStopped) return;
    if (_changesRunning > 0) {
        _writeHeldBack = true;
        return;
    }
    CancelFrameEndSave();
    if (!TryWrite()) return;
    _dirty = false;
    for (const Action& action : std::exchange(_waitingForWrite, {})) Guarded(action);
}

void SaveService::SaveThen(Action action) {
    Save();
    if (_dirty || _writingStopped)
        _waitingForWrite.push_back(std::move(action));
    else
        action();
}

void SaveService::ChangeTogether(const Action& changes) {
    EnsureInitialized();
    {
        ++_changesRunning;
        const ScopeExit done([] { --_changesRunning; });
        changes();
    }
    if (_changesRunning == 0 && std::exchange(_writeHeldBack, false)) Save();
}

bool SaveService::TryWrite() {
    try {
        if (_unreadableFileInPlace) SetUnreadableFileAside();
        Files::Replace(SavePath(), std::string(ByteOrderMark) + SaveFormat::Write(*_data));
        _lastWriteFailed = false;
    } catch (const std::system_error& error) {
        // A full disk would otherwise fill the log, a line a second.
        if (!std::exchange(_lastWriteFailed, true))
            Log::Warning("[Save] Couldn't write the save file; will keep trying. {}", error.what());
    }
    return !_lastWriteFailed;
}

void SaveService::SetUnreadableFileAside() {
    if (std::filesystem::exists(std::filesystem::symlink_status(SavePath())))
        Log::Info("[Save] The unreadable file is kept as {}.", Files::MoveAside(SavePath()).string());
    _unreadableFileInPlace = false;
}

void SaveService::TryScheduleFrameEndSave() {
    if (!_frameEndRoutine.IsRunning()) _frameEndRoutine = DelayedWorker::CallAtFrameEnd(Save);
}

void SaveService::CancelFrameEndSave() {
    if (_frameEndRoutine.IsRunning()) DelayedWorker::Kill(_frameEndRoutine);
}

void SaveService::Delete() {
    EnsureInitialized();
    if (!std::filesystem::remove(SavePath())) return;
    CancelFrameEndSave();
    _dirty = false;
}

void SaveService::StopWriting() { _writingStopped = true; }

}  // namespace zb
