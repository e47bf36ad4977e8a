#pragma once

#include <string>
#include <vector>

// What the leaderboard backend takes and answers. The fields are named as their JSON keys.
namespace zb {

struct UserLoginRequestDto {
    std::string userId;
    int level = 0;
};

struct UpsertScoreRequestDto {
    std::string userId;
    int level = 0;
};

struct GetTopScoresRequestDto {
    /// How many entries.
    int n = 0;
};

struct GetTopScoresByCountryRequestDto {
    std::string country;
    int n = 0;
};

struct UserLoginResponseDto {
    bool ok = false;
    std::string userId, country;
    int bestLevel = 0;
    bool created = false;
};

struct UpsertScoreResponseDto {
    bool ok = false;
    std::string userId, country;
    int bestLevel = 0;
};

struct LeaderboardEntryDto {
    std::string userId;
    int score = 0;
};

struct GetTopScoresResponseDto {
    int count = 0;
    std::vector<LeaderboardEntryDto> entries;
};

struct ErrorResponseDto {
    std::string error, details;
};

}  // namespace zb
