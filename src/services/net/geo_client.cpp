/*
 * Asks the country lookup service for the install's country, in a routine that waits frame by
 * frame and then calls a handler.
 */
#include "services/net/geo_client.h"

#include "foundation/routines/routine_runner.h"
#include "platform/net/web_request.h"
#include "platform/storage/settings.h"
#include "services/net/json_request.h"

namespace zb {

static void ReadJson(const Json& json, GetCountryResponseDto& answer) {
    ReadField(json, "country", answer.country);
}

std::string GeoClient::GeoServiceBaseUrl() { return Settings::Text("geoServiceBaseUrl"); }

// Parameters are values, so the address and the handlers live in the coroutine until the answer is
// in.
template <class Answer>
Routine GeoClient::GetJson(std::string url, std::function<void(const Answer&)> onOk, ErrorHandler onError) {
    const WebRequest request(
        {.url = url, .timeoutSeconds = TimeoutSeconds, .headers = {JsonContentTypeHeader}});
    while (!request.IsDone()) co_await NextFrame();
    const HttpResponse& response = request.Response();
    // DeliverJson gets both handlers along with the text; a failed request goes to onError alone,
    // if it is set.
    if (response.Succeeded())
        DeliverJson(response.Text(), onOk, onError);
    else if (onError)
        onError(DescribeHttpFailure(response, response.Text()));
}

void GeoClient::GetInstallCountry(std::function<void(const GetCountryResponseDto&)> onOk,
                                  ErrorHandler onError) {
    // The runner takes over the routine, so this returns without waiting for the answer.
    RoutineRunner::Instance().StartRoutine(
        GetJson(GeoServiceBaseUrl() + "/geo", std::move(onOk), std::move(onError)));
}

}  // namespace zb
