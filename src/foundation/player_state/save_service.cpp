#include "foundation/player_state/save_service.h"

#include "foundation/player_state/save_data.h"
#include "foundation/player_state/save_format.h"
#include "foundation/player_state/save_helper.h"
#include "foundation/registry/kept_object.h"
#include "foundation/routines/delayed_worker.h"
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

void SaveService::LoadOrCreate() {
    _data = std::make_unique<SaveData>();
    _suppressDirty = true;
    try {
        const auto text = Files::ReadText(SavePath());
        if (text) SaveFormat::Read(*text, *_data);
        _dirty = !text;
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
    struct Holding {
        Holding() { ++_changesRunning; }
        ~Holding() { --_changesRunning; }
    };
    {
        const Holding holding;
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
