#pragma once

#include <nlohmann/json.hpp>

#include <sstream>

#include "platform/storage/folders.h"
#include "platform/storage/json.h"

namespace zb {

/// The lines that a stand-in service has recorded; all of them, or those of one name.
inline std::vector<Json> Recorded(const char* fileName, std::string_view name = {}) {
    std::vector<Json> records;
    std::istringstream lines(Files::Read(Folders::StandInState() / fileName).value_or(""));
    for (std::string line; std::getline(lines, line);)
        if (Json record = ParseJson(line); name.empty() || record["name"].get<std::string>() == name)
            records.push_back(std::move(record));
    return records;
}

inline std::vector<std::string> SentEventNames() {
    std::vector<std::string> names;
    for (const Json& event : Recorded("analytics.jsonl")) names.push_back(event["name"]);
    return names;
}

/// The parameters of each event of that name that reached the analytics service.
inline std::vector<Json> Sent(std::string_view name) {
    std::vector<Json> parameters;
    for (const Json& event : Recorded("analytics.jsonl", name)) parameters.push_back(event["params"]);
    return parameters;
}

}  // namespace zb
