/*
 * Tests the country lookup and the leaderboard client against an HTTP server on the local machine.
 * A test chooses the reply for a path, makes the call, waits for background work to end and then
 * inspects the log, the callbacks and the requests the server saw. Callbacks write to local
 * variables by reference, so the wait has to come before those go out of scope.
 */
#include "platform/core/background_work.h"
#include "platform/storage/settings.h"
#include "services/net/api_client.h"
#include "services/net/country_helper.h"
#include "services/services_test.h"
#include "support/loopback_server.h"

namespace zb {
namespace {

class NetworkClients : public ServicesTest {
protected:
    // The server member is already built when this body runs, so the settings point to it before a
    // test makes its first call.
    NetworkClients() { Settings::Override(server.SettingsJson()); }

    void WaitForAnswers() {
        ASSERT_TRUE(sim.RunUntil([] { return !BackgroundWork::InFlight(); }));
        // Leaves room for results to be handled after the background work itself has ended.
        sim.RunFrames();
    }

    // Sets the reply first and then asks. Once a country is known the call makes no request, and
    // the reply stays unused.
    void LookUpCountry(Reply reply) {
        server.Serve("/geo", std::move(reply));
        CountryHelper::EnsureInstallCountry();
        WaitForAnswers();
    }

    LoopbackServer server;
};

TEST_F(NetworkClients, TheCountryIsLookedUpUntilItIsKnown) {
    const std::string failed = "[Country] Failed to resolve install country: ";
    StartAnalytics();
    LookUpCountry({.body = "busy", .status = 503});
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, failed + "HTTP 503 - The server answered with status 503. - Body: busy"));
    LookUpCountry({"<html>"});
    EXPECT_TRUE(log.Has(LogLevel::Warning, failed + "Failed to parse JSON. Body: <html>"));
    LookUpCountry({R"({"country": null})"});
    // Still 2, so a null country is passed over without a warning and the lookup stays open.
    EXPECT_EQ(log.Count(LogLevel::Warning, failed), 2);
    LookUpCountry({""});
    EXPECT_EQ(log.Count(LogLevel::Warning, failed + "Failed to parse JSON. Body: "), 2);

    const std::string longCountry = std::string(300'000, 'A');
    // The first reply never ends and has to be cut off at the size limit. The second is
    // well-formed but far too long to be a code, and its text must be shortened in the log.
    const std::pair<Reply, std::string> refusals[] = {
        {{.body = R"({"country": ")", .fault = Reply::Endless}, "The answer is larger than 1 MiB."},
        {{R"({"country": ")" + longCountry + "\"}"}, "not a country code: AAA"},
        {{R"({"country": "<html>" + longCountry + "</html>"})"},
         "Failed to parse JSON. Body: {\"country\": \"<html>"},
    };
    for (const auto& [reply, message] : refusals) {
        LookUpCountry(reply);
        EXPECT_EQ(log.Count(LogLevel::Warning, message), 1) << message;
    }
    // Two letters are required, so digits, spaces and other lengths fail. The last entry reaches
    // the parser as an escaped NUL after "tr", which must not pass as the end of the text.
    for (const char* notACode : {"T", "T1", "TURK", "Ç", "T R", "tr\\u0000"})
        LookUpCountry({fmt::format(R"({{"country": "{}"}})", notACode)});
    // The six codes of the loop and the overlong one before it.
    EXPECT_EQ(log.Count(LogLevel::Warning, failed + "The answer's country is not a country code: "), 7);
    EXPECT_EQ(SaveData::Country(), "");
    EXPECT_LT(log.LongestLine(), 400);

    // Spaces are trimmed and letters raised, giving "TR". This ends the search, so the "de" after
    // it changes nothing.
    LookUpCountry({R"({"city": "x", "country": " tr "})"});
    LookUpCountry({R"({"country": "de"})"});
    EXPECT_EQ(SaveData::Country(), "TR");
    EXPECT_EQ(SentEventNames(), TextList{"country_resolved"});
    // 4 single lookups, 3 refusals, 6 bad codes and the successful one; the final call sends
    // nothing.
    EXPECT_EQ(server.Requests().size(), 14);
    EXPECT_EQ(server.Requests()[0].contentType, "application/json");
}

TEST_F(NetworkClients, TheLeaderboardCallsSpeakTheBackendsProtocol) {
    const Reply user{R"({"ok": true, "userId": "u", "country": "TR", "bestLevel": 9, "created": true})"};
    // The second entry has no score, which must not make the whole answer fail.
    const Reply scores{R"({"count": 2, "entries": [{"userId": "u", "score": 9}, {"userId": "v"}]})"};
    for (const char* path : {"/userLogin", "/upsertScore"}) server.Serve(path, user);
    for (const char* path : {"/getTopScores", "/getTopScoresByCountry"}) server.Serve(path, scores);

    TextList answers, requests;
    // Generic because it serves the answers of two different calls.
    const auto hearUser = [&](const auto& a) {
        answers.push_back(fmt::format("{} {} {} {}", a.ok, a.userId, a.country, a.bestLevel));
    };
    const auto hearScores = [&](const GetTopScoresResponseDto& a) {
        answers.push_back(fmt::format("{} {} {}", a.count, a.entries.at(0).score, a.entries.at(1).userId));
    };
    ApiClient::UserLogin("u", 3, hearUser, {});
    ApiClient::UpsertScore("u", 9, hearUser, {});
    ApiClient::GetTopScores(5, hearScores, {});
    ApiClient::GetTopScoresByCountry(" tr ", 2, hearScores, {});
    WaitForAnswers();

    // Four calls are under way at once, so neither the answers nor the requests have a fixed
    // order.
    EXPECT_THAT(answers, testing::UnorderedElementsAre("true u TR 9", "true u TR 9", "2 9 v", "2 9 v"));
    for (const SeenRequest& request : server.Requests()) {
        EXPECT_EQ(request.method + " " + request.contentType, "POST application/json");
        requests.push_back(request.target + " " + request.body);
    }
    // The country typed as " tr " is cleaned up before it is sent.
    EXPECT_THAT(requests, testing::UnorderedElementsAre(R"(/userLogin {"userId":"u","level":3})",
                                                        R"(/upsertScore {"userId":"u","level":9})",
                                                        R"(/getTopScores {"n":5})",
                                                        R"(/getTopScoresByCountry {"country":"TR","n":2})"));
}

TEST_F(NetworkClients, ALeaderboardFailureIsDescribed) {
    const auto error = [&] {
        std::string heard;
        // Success fails the test at once. Errors are appended, so a callback called twice would
        // show as doubled text.
        ApiClient::GetTopScores(
            1, [](const auto&) { FAIL(); }, [&](const std::string& text) { heard += text; });
        WaitForAnswers();
        return heard;
    };
    // An error named by the backend is preferred to the bare status. A count given as text is a
    // parse failure even though the request succeeded. A long body is cut to 200 characters, with
    // its full size of 100,000 + 1 bytes added.
    const std::pair<Reply, std::string> cases[] = {
        {{R"({"error": "bad_request", "details": "missing n"})", 400}, "bad_request (400) - missing n"},
        {{"oops", 500}, "HTTP 500 - The server answered with status 500. - Body: oops"},
        {{R"({"count": "2"})"}, R"(Failed to parse JSON. Body: {"count": "2"})"},
        {{""}, "Failed to parse JSON. Body: "},
        {{std::string(100'000, 'x') + "\n", 500},
         "HTTP 500 - The server answered with status 500. - Body: " + std::string(200, 'x') +
             "... (100001 bytes in all)"},
    };
    for (const auto& [reply, message] : cases) {
        server.Serve("/getTopScores", reply);
        EXPECT_EQ(error(), message);
    }
    server.Stop();
    // Without a server there is no status to report, so 0 takes its place.
    EXPECT_THAT(error(), testing::StartsWith("HTTP 0 - "));
}

}  // namespace
}  // namespace zb
