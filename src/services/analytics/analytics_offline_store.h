#pragma once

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
    static Path SavePath();

    static void SaveOne(std::string_view name, const AnalyticsParameters& parameters);
    static void SaveMany(const std::vector<AnalyticsEvent>& events);
    /// Numbers come back 64 bits wide. An event that can't be read is left out.
    static std::vector<AnalyticsEvent> GetStoredEvents();
    static void Clear(bool write);

private:
    static std::vector<StoredEvent>& Cache();
    static void Write();
};

}  // namespace zb
