/*
 * Posts three kinds of request to one address and hands the typed answer to a listener. Each
 * public function fills a JSON object, whose member "state" tells the server which request it is,
 * and passes it to `post`. That wraps the listener in two actions, one for a body and one for a
 * failure, and `sendJsonRequest` calls one of them later. A body goes through `decode_reply` and
 * `Data::fromJson` before the listener hears of it. Nothing is kept here between requests, so the
 * actions carry copies of all that they need.
 */
#include "anti_addiction/services/http_service.h"

#include <array>

#include <fmt/format.h>

#include "anti_addiction/utils/jsharp_lang_utils.h"
#include "anti_addiction/utils/json.h"
#include "anti_addiction/utils/text_utils.h"
#include "engine/core/per_run.h"
#include "engine/core/utf8.h"
#include "engine/services/crypto.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/time/tween.h"

namespace com::tarvok::nbaddiction::services {
namespace {

using utils::JSONObject;

constexpr float timeout_seconds = 3;
constexpr size_t most_reply_bytes = 64 * 1024;

/// The two titles are not among them.
constexpr std::array replaceable_texts{"payLimitDay8",      "denyLoginMessage",   "payLimitUnidentify",
                                       "unidentifyMessage", "strictLoginMessage", "strictLimitMessage",
                                       "payLimitMonth17",   "mentionMessage",     "payLimitMonth15",
                                       "payLimitDay15",     "payLimitDay17",      "strictRemainMessage"};

/// Requests belong to the run, not to a scene or a dialog.
struct Requests : engine::Tracked {};

/// Takes the reply's body, or why there is none.
using Action = std::function<void(const std::string& result)>;

// Reads the setting anew for each request. An empty setting leaves just the path, which is no
// https address, so `sendJsonRequest` refuses it.
std::string server_url() {
    namespace TextUtils = utils::TextUtils;
    std::string base =
        TextUtils::trim(TextUtils::replace(engine::setting("anti_addiction_server"), "\n", ""));
    // The path brings its own slash. Without this step a base of "x/" would give "x//api/fcm/".
    if (base.ends_with('/')) base.pop_back();
    return base + "/api/fcm/";
}

void sendJsonRequest(const JSONObject& request, const Action& success, const Action& failure) {
    const std::string url = server_url();
    // Nobody on the way may read a name and an identity number.
    if (!engine::is_https(url)) {
        // The failure waits for a pause of no length instead of being called here. A listener is
        // thus never called from inside the function that it was passed to, whether or not
        // anything was sent.
        engine::tween::pause(engine::per_run<Requests>(), 0).real_time().on_complete([failure] {
            failure("nothing was sent: the setting anti_addiction_server must be an https address");
        });
        return;
    }
    // Base64 may contain "+", "/" and "=". A plus in a form body is read as a space, so the text
    // has to be escaped after it is encoded.
    const std::string form = "params=" + engine::url_escape(engine::base64_encode(request.toString()));
    engine::fetch(engine::per_run<Requests>(),
                  {url, form, timeout_seconds, timeout_seconds, most_reply_bytes},
                  [=](const engine::HttpResponse& reply) {
                      // The order matters: status 0, where no HTTP answer came, needs its own
                      // text, and whatever is left has a real code, such as 404, to print. `post`
                      // logs these texts and shows the listener a fixed one.
                      if (reply.ok()) return success(reply.body);
                      if (reply.status == 0) return failure("服务器无响应 ,错误http代码 0");
                      failure(fmt::format("post方式请求失败, 错误http代码 {}", reply.status));
                  });
}

// Throws `std::invalid_argument`, the one type that `post` catches, when the body is not Base64.
// The way through code points and back means that the JSON parser gets UTF-8 written by the
// engine's own encoder.
std::string decode_reply(const std::string& body) {
    const auto bytes = engine::base64_decode(body);
    if (!bytes) throw std::invalid_argument("the server's reply is not Base64");
    return engine::utf8::encode(engine::utf8::decode(*bytes));
}

// Reads the same JSON a second time, for its member "Message". When that is missing or no object
// the result is empty. Keys outside `replaceable_texts` are passed over.
Messages getMessages(const std::string& json) {
    const JSONObject texts = JSONObject(json).optJSONObject("Message");
    Messages messages;
    for (const char* key : replaceable_texts) {
        // A missing text and an empty one both read as "", and neither gets an entry, so a blank
        // cannot replace a text.
        if (std::string text = texts.optString(key); !text.empty()) messages[key] = std::move(text);
    }
    return messages;
}

// `Data` needs a default constructor and a static `fromJson` that takes the decoded text.
// `log_prefix` appears only in the log.
template <class Data>
void post(const JSONObject& request, const std::string& log_prefix, const SrvListener<Data>& listener,
          const SrvMessageListener& message_listener) {
    const auto answered = [=](const std::string& body) {
        Data data;
        Messages messages;
        // Both results are complete before anybody hears of them, so a reply that breaks halfway
        // gives `onFail` alone. The listeners are called outside the `try`; an exception of theirs
        // is not mistaken for bad data.
        try {
            const std::string json = decode_reply(body);
            data = Data::fromJson(json);
            if (message_listener) messages = getMessages(json);
        } catch (const std::invalid_argument& error) {
            utils::JSharpLangUtils::printStackTrace(error);
            return listener.onFail("服务器数据错误");
        }
        // The texts go out first, so they have arrived by the time `onResponse` runs. They are
        // filled only if there is a message listener, so an empty function is never called here.
        if (!messages.empty()) message_listener(messages);
        listener.onResponse(data);
    };
    sendJsonRequest(request, answered, [=](const std::string& why) {
        engine::log::error(log_prefix + why);
        listener.onFail("网络错误， 暂时无法访问");
    });
}

}  // namespace

void HttpService::postHttpRegister(const std::string& cardNo, const std::string& realName,
                                   const std::string& bundleId, const SrvRegisterListener& listener,
                                   const SrvMessageListener& messages) {
    JSONObject request;
    request.put("state", "register")
        .put("cardNo", cardNo)
        .put("realName", realName)
        .put("bundleId", bundleId);
    post(request, "[Register Error] ", listener, messages);
}

void HttpService::postHttpLogin(const std::string& token, const std::string& bundleId,
                                const SrvLoginListener& listener, const SrvMessageListener& messages) {
    JSONObject request;
    request.put("state", "login").put("token", token).put("bundleId", bundleId);
    // The data is taken by value so that the token can be written into it: the listener gets the
    // token that was sent, whatever the reply held. The two actions may call an empty `listener`,
    // since it checks for itself.
    const SrvLoginListener with_token(
        [=](entity::LoginResponseData data) {
            data.token = token;
            listener.onResponse(data);
        },
        [=](const std::string& msg) { listener.onFail(msg); });
    post(request, "[Register Error] ", with_token, messages);
}

void HttpService::postCheckPayment(const std::string& token, int amount, const std::string& bundleId,
                                   const SrvCheckPayListener& listener) {
    JSONObject request;
    // The amount travels as JSON text, so 600 is sent as "600".
    request.put("state", "checkpay")
        .put("token", token)
        .put("amount", std::to_string(amount))
        .put("bundleId", bundleId);
    // Without a message listener `post` does not look for replacement texts in the reply.
    post(request, "[Payment Error] ", listener, nullptr);
}

}  // namespace com::tarvok::nbaddiction::services
