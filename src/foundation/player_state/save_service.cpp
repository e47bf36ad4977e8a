/*
 * Loads the player's record on first use and writes it back after it has been marked dirty.
 * Loading takes the save file if it reads whole, or else weighs it against the previous copy and
 * the defaults. Changes arrive through HandleChange, which sets _dirty; writes go through Save,
 * which clears the flag only once the new file is in place. The state is static and has no lock,
 * so the calls must stay on one thread.
 */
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

// Null until the first use, which is how EnsureInitialized tells whether to load.
std::unique_ptr<SaveData> SaveService::_data;
Handle<SaveHelper> SaveService::_helper;

Path SaveService::SavePath() { return Folders::PersistentData() / "save.json"; }
Path SaveService::PreviousPath() { return Path(SavePath()) += ".previous"; }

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

constexpr std::size_t MaxSaveBytes = SaveFormat::MaxFileBytes;

// Names at most ten keys to keep a log line short: twelve keys give the first ten, then " and 2
// more".
std::string Listed(const std::vector<std::string>& keys) {
    constexpr std::size_t MaxNamed = 10;
    std::string list;
    for (std::size_t index = 0; index < std::min(keys.size(), MaxNamed); ++index)
        list += (index > 0 ? ", " : "") + keys[index];
    if (keys.size() > MaxNamed) list += fmt::format(" and {} more", keys.size() - MaxNamed);
    return list;
}

}  // namespace

std::optional<std::string> SaveService::ReadFile(const Path& path) {
    try {
        return Files::ReadText(path, MaxSaveBytes);
    } catch (const std::system_error& error) {
        // Size is a fault of the content, so Load catches this one and treats the file as
        // unreadable.
        if (error.code() == FileError::TooLarge) throw;
        // The disk or the folder is at fault, not the content: whatever is there may still be the player's.
        _writingStopped = true;
        throw FatalError(
            fmt::format("Can't read the save file {}: {}. It is left as it is, and the game won't "
                        "start until it can read it.",
                        path.string(), error.code().message()));
    }
}

/// What one file gave.
struct SaveReading {
    SaveData record;
    std::vector<std::string> dropped;
    /// Why nothing of it could be read.
    std::optional<std::string> failure;
    bool empty = false;

    bool Whole() const { return !failure && dropped.empty() && !empty; }
    /// Something of the player's came from it.
    bool Partial() const { return !failure && !empty; }
};

namespace {

/// Empty or null, which hold no record.
bool HoldsNothing(std::string_view text) {
    // The reader accepts such a text without dropping anything, so it would otherwise pass for a
    // whole record. In "  null\n" the first mark is at 2 and the last at 5, which leaves the four
    // characters "null".
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ||
           text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first) == "null";
}

// Call only while _suppressDirty is set: filling the record goes through SetValue, which reports
// each changed item to HandleChange.
SaveReading Parse(const std::string& text) {
    SaveReading reading;
    try {
        reading.dropped = SaveFormat::Read(text, reading.record);
        reading.empty = HoldsNothing(text);
    } catch (const std::exception& error) {
        reading.failure = error.what();
    }
    return reading;
}

std::string Damage(const SaveReading& current) {
    if (current.failure) return fmt::format("The save file is unreadable ({})", *current.failure);
    if (current.empty) return "The save file is empty";
    return fmt::format("The save file holds values of the wrong type or out of range ({})",
                       Listed(current.dropped));
}

}  // namespace

// _data is set before loading, so that the nested EnsureInitialized in Save returns at once
// instead of loading again. The guard lifts the suppression even if Load throws. The final Save
// writes only if Load left _dirty set.
void SaveService::LoadOrCreate() {
    _data = std::make_unique<SaveData>();
    {
        _suppressDirty = true;
        const ScopeExit resume([] { _suppressDirty = false; });
        Load();
    }
    Save();
}

void SaveService::Load() {
    SaveReading current;
    try {
        const auto text = ReadFile(SavePath());
        if (!text) {
            _dirty = true;  // A new player's, written at once.
            return;
        }
        current = Parse(*text);
        // Kept with its mark, in the form that TryWrite produces, because KeepPreviousCopy writes
        // this text out as it stands.
        if (current.Whole()) _lastGood = std::string(ByteOrderMark) + *text;
    } catch (const std::system_error& error) {
        current.failure = error.what();
    }
    if (current.Whole())
        *_data = std::move(current.record);
    else
        TakeBest(current);
}

// Unlike ReadFile, a failure here doesn't stop the launch: the caller sees it as a missing copy.
std::optional<std::string> SaveService::ReadPrevious() {
    try {
        return Files::ReadText(PreviousPath(), MaxSaveBytes);
    } catch (const std::system_error& error) {
        Log::Info("[Save] The previous copy can't be read either: {}", error.what());
    }
    return std::nullopt;
}

void SaveService::TakeBest(SaveReading& current) {
    const auto previousText = ReadPrevious();
    // The placeholder failure makes both Whole and Partial false, so a missing copy is passed over
    // by the branches below.
    SaveReading previous = previousText ? Parse(*previousText) : SaveReading{.failure = "none"};
    if (!previousText && current.empty) return;  // An empty file with nothing beside it is a new player.
    // Each of the two is one moment of the player's state, and its parts agree: a purchase and its coins.
    if (previous.Whole()) {
        Log::Warning("[Save] {}; took the previous copy, which lacks at most the last change.",
                     Damage(current));
        *_data = std::move(previous.record);
    } else if (current.empty) {
        return;
    } else if (current.Partial()) {
        Log::Warning(
            "[Save] The save file holds values of the wrong type or out of range, which start from "
            "their defaults: {}.",
            Listed(current.dropped));
        *_data = std::move(current.record);
    } else if (previous.Partial()) {
        Log::Warning(
            "[Save] {}; took what the previous copy holds, with the defaults where it can't be read: {}.",
            Damage(current), Listed(previous.dropped));
        *_data = std::move(previous.record);
    } else {
        Log::Warning("[Save] {}; starting from the defaults.", Damage(current));
    }
    // _lastGood is still unset on this path, so the first write leaves the previous copy alone;
    // the second replaces it with what the first one wrote.
    _unreadableFileInPlace = true;
    _dirty = true;
}

void SaveService::CreateHelper() { _helper = CreateKept<SaveHelper>("SaveHelper"); }

void SaveService::HandleChange(SaveBehaviour behaviour) {
    // Tested before EnsureInitialized, since items also report while a file is being parsed into
    // them.
    if (_suppressDirty) return;
    EnsureInitialized();
    _dirty = true;
    if (behaviour == SaveBehaviour::SaveNow) Save();
    if (behaviour == SaveBehaviour::SaveAtFrameEnd) TryScheduleFrameEndSave();
}

// A failed or held-back write leaves _dirty set, so a later call, at the latest the auto-save's,
// tries again.
void SaveService::Save() {
    EnsureInitialized();
    if (!_dirty || _writingStopped) return;
    if (_writes.HoldBack()) return;
    CancelFrameEndSave();
    if (!TryWrite()) return;
    _dirty = false;
    // The list is emptied before its actions run, so one that calls SaveThen adds to a fresh list
    // and not to the one being walked. _dirty is already clear, so a change made by an action
    // counts as new.
    for (const Action& action : std::exchange(_waitingForWrite, {})) Guarded(action);
}

void SaveService::SaveThen(Action action) {
    Save();
    // Still dirty means that the write failed or was held back. Once writing has stopped, the
    // action stays in the list and doesn't run.
    if (_dirty || _writingStopped)
        _waitingForWrite.push_back(std::move(action));
    else
        action();
}

void SaveService::ChangeTogether(const Action& changes) {
    // Loads first, so that the load's own save isn't held back with the changes.
    EnsureInitialized();
    _writes.Around(changes, Save);
}

// The order matters: the text is built before any file is touched, the old content is secured
// next, and only then is the save file replaced. A throw at any step leaves _lastGood describing
// the file that is still there.
bool SaveService::TryWrite() {
    try {
        std::string text = std::string(ByteOrderMark) + SaveFormat::Write(*_data);
        if (_unreadableFileInPlace) SetUnreadableFileAside();
        KeepPreviousCopy();
        Files::Replace(SavePath(), text);
        _lastGood = std::move(text);
        _lastWriteFailed = false;
    } catch (const std::system_error& error) {
        // A full disk would otherwise fill the log, a line a second.
        if (!std::exchange(_lastWriteFailed, true))
            Log::Warning("[Save] Couldn't write the save file; will keep trying. {}", error.what());
    }
    return !_lastWriteFailed;
}

void SaveService::SetUnreadableFileAside() {
    // Kept by a second name before it is replaced, so that the folder always holds a save.
    if (std::filesystem::exists(std::filesystem::symlink_status(SavePath())))
        Log::Info("[Save] The unreadable file is kept as {}.", Files::KeepAside(SavePath()).string());
    _unreadableFileInPlace = false;
}

void SaveService::KeepPreviousCopy() {
    // If replacing the save file fails after the copy was made, the retry finds the two texts
    // equal and doesn't write the copy again.
    if (!_lastGood || _lastGood == _previousHolds) return;
    Files::Replace(PreviousPath(), *_lastGood);
    _previousHolds = _lastGood;
}

void SaveService::TryScheduleFrameEndSave() {
    // Further requests find the routine running and share its single write.
    if (!_frameEndRoutine.IsRunning()) _frameEndRoutine = DelayedWorker::CallAtFrameEnd(Save);
}

void SaveService::CancelFrameEndSave() {
    if (_frameEndRoutine.IsRunning()) DelayedWorker::Kill(_frameEndRoutine);
}

void SaveService::Delete() {
    EnsureInitialized();
    std::filesystem::remove(PreviousPath());
    // Forgotten too, or the next write would bring the deleted state back as the previous copy.
    _lastGood = _previousHolds = std::nullopt;
    if (!std::filesystem::remove(SavePath())) return;
    CancelFrameEndSave();
    // Otherwise the next auto-save would recreate the file without a new change.
    _dirty = false;
}

void SaveService::StopWriting() { _writingStopped = true; }

}  // namespace zb
