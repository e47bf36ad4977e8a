#pragma once

#include "foundation/utils/held_writes.h"
#include "platform/core/event.h"
#include "platform/storage/files.h"
#include "services/analytics/analytics_parameters.h"

namespace zb {

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
};

struct StoredEvent {
    /// The event's name.
    std::string key;
    /// Its parameters, as JSON.
    std::string data;
};

/// Keeps events, in order, until the analytics service can take them. Trouble with the file is logged and
/// never reaches the caller. Main thread only.
class AnalyticsOfflineStore {
public:
    /// The most the file may take, which its reader takes back: the oldest events go to make room.
    static constexpr std::size_t MaxStoreBytes = 16 * MiB;

    static Path SavePath();

    static void SaveOne(std::string_view name, const AnalyticsParameters& parameters);
    static void SaveMany(const std::vector<AnalyticsEvent>& events);
    /// Numbers come back 64 bits wide. An event that can't be read is left out.
    static std::vector<AnalyticsEvent> GetStoredEvents();
    static void Clear(bool write);
    /// Runs `changes` with the file written once when they are done, however many events they store.
    static void WriteTogether(const Action& changes);

private:
    static std::vector<StoredEvent>& Cache();
    static void Write();
    /// Drops the oldest events until the rest fit in the file; returns each one's text in the file.
    static std::vector<std::string> FitToFile();

    static inline HeldWrites _writes;
};

}  // namespace zb
