#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

class AnalyticsParameters;
struct LevelData;

enum class FailReason { OutOfMoves, Quit };

/// Reports one attempt at a level, and keeps the saved count of tries. Object counts and masses are those of
/// all the stages that are left.
class GameplayAnalyticsHelper {
public:
    void LevelStart(int levelIndex, const LevelData& levelData, const std::vector<bool>& prelevelBoostersUsed,
                    int remainingObjectCount, float remainingMass, std::string collectionName,
                    int collectionVersion);
    void LevelWin(int remainingMoveCount, int stageIndex);
    void LevelEgoShow(int remainingObjectCount, float remainingMass, int stageIndex);
    void LevelFail(int remainingObjectCount, float remainingMass, int remainingMoveCount, FailReason reason,
                   int stageIndex);
    void OnEgoBought(int moves);

    static void IncrementTryCount();
    static void ResetTryCount();
    static std::string GetFailReasonString(FailReason reason);

private:
    /// Puts the event's own details between the parameters that all four events have.
    void Send(std::string_view event, const AnalyticsParameters& details, int stageIndex,
              std::optional<float> remainingMass) const;
    float Duration() const;

    int _levelIndex = 0;
    int _realLevelIndex = 0;
    int _stageCount = 0;
    double _levelStartTime = 0;
    std::string _tryId;
    std::string _collectionName;
    int _collectionVersion = 0;
    /// As it is sent: a 1 or a 0 for each booster, with commas between.
    std::string _prelevelBoostersUsed;
    int _egoShowCount = 0;
    int _egoBoughtCount = 0;
    int _extraMovesBought = 0;
};

}  // namespace zb
