#pragma once

#include <string>

namespace zb {

/// Lets a level designer try a collection that isn't published yet.
class LevelTestHelper {
public:
    /// Installs the collection from the test bucket, holding up the game meanwhile. A failure is logged.
    static void SyncLevels(const std::string& collectionName);
};

}  // namespace zb
