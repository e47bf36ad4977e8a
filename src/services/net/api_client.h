/*
 * Declares static functions only, so there is no client object to create or keep: requests run as
 * routines on a shared runner, and callers learn the outcome through the handlers they pass.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/routine.h"
#include "services/net/api_records.h"

namespace zb {

// A declaration is enough, as this header uses the type only by reference.
struct HttpResponse;

/// The client of the leaderboard backend. Each request ends in one of its two handlers, either of which may
/// be empty. Main thread only.
class ApiClient {
public:
    // The answer comes by reference, so a handler that needs it later should copy it.
    template <class Answer>
    using OnOk = std::function<void(const Answer&)>;
    using OnError = std::function<void(const std::string&)>;

    static constexpr float TimeoutSeconds = 10;

    static std::string BaseUrl();

    static void UserLogin(const std::string& userId, int level, OnOk<UserLoginResponseDto> onOk,
                          OnError onError);
    static void UpsertScore(const std::string& userId, int level, OnOk<UpsertScoreResponseDto> onOk,
                            OnError onError);
    static void GetTopScores(int n, OnOk<GetTopScoresResponseDto> onOk, OnError onError);
    // Case and surrounding blanks in countryCode don't matter.
    static void GetTopScoresByCountry(std::string_view countryCode, int n, OnOk<GetTopScoresResponseDto> onOk,
                                      OnError onError);

private:
    static void Run(Routine routine);
    // Defined in the .cpp file, which is enough because only members defined there use it.
    template <class Request, class Answer>
    static Routine PostJson(std::string url, Request request, OnOk<Answer> onOk, OnError onError);
    template <class Answer>
    static void HandleResponse(const HttpResponse& response, const OnOk<Answer>& onOk,
                               const OnError& onError);
    static std::string BuildError(const HttpResponse& response, const std::string& body);
};

}  // namespace zb
