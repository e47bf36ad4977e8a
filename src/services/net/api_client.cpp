/*
 * Sends requests to the leaderboard backend as JSON and turns its answers into records. Each
 * public request builds a record and hands the routine made by PostJson to Run, so the caller does
 * not wait for the answer. The routine checks once a frame until the request is done;
 * HandleResponse then passes a successful answer to DeliverJson, and the text that BuildError
 * makes of a failure to onError. The ToJson and ReadJson overloads are picked by record type, so a
 * new kind of record needs its own.
 */
#include "services/net/api_client.h"

#include <fmt/core.h>

#include "foundation/routines/routine_runner.h"
#include "foundation/utils/text_utils.h"
#include "platform/core/log.h"
#include "platform/net/web_request.h"
#include "platform/storage/settings.h"
#include "services/net/json_request.h"

namespace zb {

// The keys are spelled out here, so renaming a field of the record leaves the JSON as it was.
static Json ToJson(const UserLoginRequestDto& request) {
    return {{"userId", request.userId}, {"level", request.level}};
}

static Json ToJson(const UpsertScoreRequestDto& request) {
    return {{"userId", request.userId}, {"level", request.level}};
}

static Json ToJson(const GetTopScoresRequestDto& request) { return {{"n", request.n}}; }

static Json ToJson(const GetTopScoresByCountryRequestDto& request) {
    return {{"country", request.country}, {"n", request.n}};
}

static void ReadJson(const Json& json, UserLoginResponseDto& answer) {
    ReadField(json, "ok", answer.ok);
    ReadField(json, "userId", answer.userId);
    ReadField(json, "country", answer.country);
    ReadField(json, "bestLevel", answer.bestLevel);
    ReadField(json, "created", answer.created);
}

static void ReadJson(const Json& json, UpsertScoreResponseDto& answer) {
    ReadField(json, "ok", answer.ok);
    ReadField(json, "userId", answer.userId);
    ReadField(json, "country", answer.country);
    ReadField(json, "bestLevel", answer.bestLevel);
}

static void ReadJson(const Json& json, LeaderboardEntryDto& entry) {
    ReadField(json, "userId", entry.userId);
    ReadField(json, "score", entry.score);
}

static void ReadJson(const Json& json, GetTopScoresResponseDto& answer) {
    ReadField(json, "count", answer.count);
    // The elements are LeaderboardEntryDto records, which have their own overload above.
    ReadField(json, "entries", answer.entries);
}

static void ReadJson(const Json& json, ErrorResponseDto& answer) {
    ReadField(json, "error", answer.error);
    ReadField(json, "details", answer.details);
}

// The paths added to it start with a slash, so the setting should end without one.
std::string ApiClient::BaseUrl() { return Settings::Text("apiBaseUrl"); }

void ApiClient::UserLogin(const std::string& userId, int level, OnOk<UserLoginResponseDto> onOk,
                          OnError onError) {
    Run(PostJson(BaseUrl() + "/userLogin", UserLoginRequestDto{userId, level}, std::move(onOk),
                 std::move(onError)));
}

void ApiClient::UpsertScore(const std::string& userId, int level, OnOk<UpsertScoreResponseDto> onOk,
                            OnError onError) {
    Run(PostJson(BaseUrl() + "/upsertScore", UpsertScoreRequestDto{userId, level}, std::move(onOk),
                 std::move(onError)));
}

void ApiClient::GetTopScores(int n, OnOk<GetTopScoresResponseDto> onOk, OnError onError) {
    Run(PostJson(BaseUrl() + "/getTopScores", GetTopScoresRequestDto{n}, std::move(onOk),
                 std::move(onError)));
}

void ApiClient::GetTopScoresByCountry(std::string_view countryCode, int n, OnOk<GetTopScoresResponseDto> onOk,
                                      OnError onError) {
    // The code is tidied before it is sent: " us " goes out as "US".
    const GetTopScoresByCountryRequestDto request{ToUpper(Trim(countryCode)), n};
    Run(PostJson(BaseUrl() + "/getTopScoresByCountry", request, std::move(onOk), std::move(onError)));
}

void ApiClient::Run(Routine routine) { RoutineRunner::Instance().StartRoutine(std::move(routine)); }

// The parameters are taken by value because the coroutine outlives the call that made it, and
// references to the caller's objects could dangle after the first wait. Both template arguments
// are deduced, Answer from the type of onOk.
template <class Request, class Answer>
Routine ApiClient::PostJson(std::string url, Request request, OnOk<Answer> onOk, OnError onError) {
    const WebRequest post({.url = url,
                           .timeoutSeconds = TimeoutSeconds,
                           .headers = {JsonContentTypeHeader},
                           .body = WriteJson(ToJson(request))});
    while (!post.IsDone()) co_await NextFrame();
    HandleResponse(post.Response(), onOk, onError);
}

template <class Answer>
void ApiClient::HandleResponse(const HttpResponse& response, const OnOk<Answer>& onOk,
                               const OnError& onError) {
    // The error handler is tested before the call below because calling an empty std::function
    // throws.
    if (response.Succeeded())
        DeliverJson(response.Text(), onOk, onError);
    else if (onError)
        onError(BuildError(response, response.Text()));
}

// Prefers the backend's own words. With status 400, error "bad level" and details "below zero" it
// gives "bad level (400) - below zero", as far as the excerpts keep the text.
std::string ApiClient::BuildError(const HttpResponse& response, const std::string& body) {
    try {
        const auto answer = ParseRecord<ErrorResponseDto>(body);
        // No record, or one with an empty error, leads to the general description at the end, as
        // does an exception from the parsing.
        if (answer && !answer->error.empty())
            return fmt::format("{} ({}) - {}", Log::Excerpt(answer->error), response.status,
                               Log::Excerpt(answer->details));
    } catch (const std::exception&) {
        // Not the backend's own answer: a proxy's page, say.
    }
    return DescribeHttpFailure(response, body);
}

}  // namespace zb
