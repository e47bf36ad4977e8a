#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/utils/held_writes.h"
#include "platform/core/event.h"
#include "platform/scene/routine.h"
#include "platform/storage/files.h"

namespace zb {

class SaveData;
class SaveHelper;
struct SaveReading;

/// How soon a change reaches the file.
enum class SaveBehaviour {
    Dirty,           ///< With the next write of any kind; the auto-save comes within a second.
    SaveAtFrameEnd,  ///< One write for all such changes of a frame.
    SaveNow,         ///< Before the setter returns.
};

/// Owns the save record and its file. It loads at its first use. Main thread only.
class SaveService {
public:
    static constexpr float AutoSaveInterval = 1.0f;

    static Path SavePath();
    /// The file as it was before its latest write, from a launch that could read it whole or wrote it.
    static Path PreviousPath();
    static SaveData& Data();

    /// Reports a change. Items do that themselves; whoever edits a nested record in place calls this.
    static void HandleChange(SaveBehaviour behaviour);
    /// Writes the record if it has changed. A failure is logged, and the next save tries again.
    static void Save();
    /// Saves, and runs `action` once every change so far is on the disk: now, or after the first write
    /// that succeeds.
    static void SaveThen(Action action);
    /// Runs `changes` so that the file gets all of them in one write or none: nothing is written while they
    /// run, not even for SaveNow, and a write that was asked for meanwhile comes as soon as they are done.
    static void ChangeTogether(const Action& changes);
    /// Deletes the file. The record in memory stays, and its next change writes the file again.
    static void Delete();
    /// Nothing is written from now until the process ends.
    static void StopWriting();

private:
    static void EnsureInitialized();
    static void LoadOrCreate();
    /// Fills the record from the file, with nothing reported as a change.
    static void Load();
    /// Nothing if there is no file. Throws FatalError, and writes nothing from then on, for a file that
    /// exists but can't be read for a reason other than its content.
    static std::optional<std::string> ReadFile(const Path& path);
    /// Nothing if it is missing or isn't a regular file.
    static std::optional<std::string> ReadPrevious();
    /// For a save that couldn't be read whole: the previous copy if that can be, or else what can be read
    /// of either, the save first, with the defaults for the rest.
    static void TakeBest(SaveReading& current);
    static void SetUnreadableFileAside();
    /// Before a write, the file that it replaces becomes the previous copy, if it was read back whole or
    /// written by this launch.
    static void KeepPreviousCopy();
    static void CreateHelper();
    static bool TryWrite();
    static void TryScheduleFrameEndSave();
    static void CancelFrameEndSave();

    static std::unique_ptr<SaveData> _data;
    static inline bool _dirty = false;
    static inline bool _suppressDirty = false;
    static inline bool _writingStopped = false;
    static inline bool _lastWriteFailed = false;
    static inline bool _unreadableFileInPlace = false;
    /// What the save file holds now, if this launch read it whole or wrote it.
    static inline std::optional<std::string> _lastGood;
    /// What the previous copy holds, if this launch wrote it.
    static inline std::optional<std::string> _previousHolds;
    static inline HeldWrites _writes;
    static inline RoutineHandle _frameEndRoutine;
    static inline std::vector<Action> _waitingForWrite;
    static Handle<SaveHelper> _helper;
};

}  // namespace zb
