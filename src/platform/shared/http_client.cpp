/*
 * Runs one https request through libcurl without blocking the caller. `begin_transfer` sets up an
 * easy handle and attaches it to a multi handle of its own; after that each `poll` moves the
 * transfer along and returns the response once it has ended. The reply gathers in `_body` through
 * `receive`, which libcurl calls from within a poll, so nothing arrives unless polling goes on.
 */
#include "platform/shared/http_client.h"

#include <curl/curl.h>

#include "platform/shared/sdl.h"

namespace platform {
namespace {

using engine::HttpResponse;

constexpr long most_redirects = 3;

// Less than half a millisecond rounds to 0, which libcurl takes as its default limit and not as no
// time at all.
long milliseconds(float seconds) {
    return std::lround(seconds * 1000);
}

// The host is parsed out and compared whole, so a name that merely begins with "localhost" does
// not match. IPv6 hosts come back in brackets. A URL that cannot be parsed counts as not loopback.
bool is_loopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* part = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return false;
    const Owned<char, curl_free> owner(part);
    const std::string_view host = part;
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

class CurlTransfer : public engine::Transfer {
public:
    CurlTransfer(const engine::HttpRequest& request, const std::string& trusted_roots)
        : _most_bytes(request.most_bytes) {
        // Throwing here skips the destructor's body, so no null handle is ever taken out of a
        // multi handle; the members still release what they got.
        if (!_easy || !_multi) throw std::runtime_error("cannot begin a web request");
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        if (!trusted_roots.empty()) {
            curl_blob roots{const_cast<char*>(trusted_roots.data()), trusted_roots.size(), CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &roots);
        }
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.form ? 0L : 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, most_redirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a request that is given up waits for its name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connect_timeout));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(request.timeout));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // What is meant for this machine must not leave it by way of a proxy.
        if (is_loopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (request.form) {
            // The size has to come first: libcurl copies the form in the next call, and without a
            // size it would stop at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
        }
        curl_multi_add_handle(_multi.get(), easy);
    }
    ~CurlTransfer() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Never waits. The end is reported once, and the body is moved out with it, so later polls
    // return nothing. A status such as 404 is still `answered`.
    std::optional<HttpResponse> poll() override {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &count);
        if (message == nullptr || message->msg != CURLMSG_DONE) return std::nullopt;
        const CURLcode result = message->data.result;
        if (result != CURLE_OK) {
            const char* why =
                result == CURLE_WRITE_ERROR ? "the reply is too long" : curl_easy_strerror(result);
            return HttpResponse{failure_of(result), 0, "", why};
        }
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse{HttpResponse::Outcome::answered, static_cast<int>(status), std::move(_body)};
    }

private:
    // Returning less than `count` makes libcurl stop with CURLE_WRITE_ERROR, which `poll` words as
    // too long. With a cap of 1000 and 900 held, 100 more bytes are taken but 101 are refused.
    static size_t receive(char* data, size_t /*size*/, size_t count, void* self) {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        if (transfer._body.size() + count > transfer._most_bytes) return 0;
        transfer._body.append(data, count);
        return count;
    }

    // A time-out before any byte of a request was sent is put down to connecting. The count spans
    // redirects, so a later host that cannot be reached gives `timed_out`.
    HttpResponse::Outcome failure_of(CURLcode result) const {
        if (result != CURLE_OPERATION_TIMEDOUT) return HttpResponse::Outcome::error;
        long sent = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_REQUEST_SIZE, &sent);
        return sent > 0 ? HttpResponse::Outcome::timed_out : HttpResponse::Outcome::connect_timed_out;
    }

    // Members are destroyed in reverse order, so the list outlives the easy handle, which only
    // points to it.
    Owned<curl_slist, curl_slist_free_all> _headers{curl_slist_append(nullptr, "Cache-Control: no-cache")};
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    size_t _most_bytes;
    std::string _body;
};

}  // namespace

std::unique_ptr<engine::Transfer> begin_transfer(const engine::HttpRequest& request,
                                                 const std::string& trusted_roots) {
    return std::make_unique<CurlTransfer>(request, trusted_roots);
}

}  // namespace platform
