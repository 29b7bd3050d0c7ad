/*
 * Registers players by identity number, tells whether a minor may play now, and checks payments
 * against limits by age. A request's state field picks one of three answers, which are sent back
 * as Base64 of JSON. Accounts live in one JSON file in the data folder, keyed by token; each
 * request that needs them loads the file again, and changes are written back before the answer
 * goes out. Ages are worked out afresh from the stored birth date, so a player moves up a group on
 * a birthday.
 */
#include "platform/stand_in/anti_addiction_server.h"

#include <algorithm>
#include <array>
#include <regex>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/crypto.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/time/clock.h"

namespace platform::stand_in {
namespace {

using engine::CivilTime;
using engine::HttpResponse;
using Json = nlohmann::json;

// The values of both enums go out as numbers under "restrictType", so their order is part of the
// protocol.
enum Play { play_freely, play_denied, play_this_hour };
enum Payment { pay_allowed, pay_over_single_limit, pay_over_monthly_limit };

constexpr int adult_age = 18;
constexpr int adult_account = 4;
constexpr int oldest_age = 130;
constexpr int minors_hour = 20;

/// The minors by age, with the yuan that they may pay at once and in a month.
struct Minors {
    int under_age, account_type, single_limit, monthly_limit;
};
// Must stay in ascending order of age, because the first group whose bound lies above the age is
// taken: a player of 8 falls in the second group, with limits of 50 and 200.
constexpr std::array<Minors, 3> minors{{{8, 1, 0, 0}, {16, 2, 50, 200}, {adult_age, 3, 100, 400}}};

const Minors* minors_of(int age) {
    const auto* found =
        std::ranges::find_if(minors, [=](const Minors& group) { return age < group.under_age; });
    // Null stands for an adult, to whom no limits apply.
    return found != minors.end() ? found : nullptr;
}

/// Dates are numbers such as 20100131, so the whole years between two are their difference's leading digits.
int today() {
    const CivilTime now = engine::now().local();
    return now.year * 10000 + now.month * 100 + now.day;
}

int age_of(int born) {
    // On 20240615, someone born on 20100615 gives 140000 and is 14; born a day later, 139999 gives
    // 13.
    return (today() - born) / 10000;
}

std::optional<int> birth_date_in(const std::string& number) {
    std::smatch match;
    // The whole number must match: six digits, the birth date in eight, three more digits, and a
    // final digit or X.
    if (!std::regex_match(number, match, std::regex(R"(\d{6}(\d{8})\d{3}[\dXx])"))) return std::nullopt;
    const int born = std::stoi(match[1]);
    // 20100131 is split into 2010, 1 and 31, so that a date such as 20100231 can be turned down.
    const bool exists = CivilTime{born / 10000, born / 100 % 100, born % 100}.valid();
    return exists && born <= today() && age_of(born) <= oldest_age ? std::optional(born) : std::nullopt;
}

std::filesystem::path accounts_file() {
    return engine::data_folder() / "anti_addiction_server.json";
}

/// What the birth date of an account is scrambled with: the device's codeword and the token, so that no two
/// accounts born on one day look alike.
uint32_t birth_mask(const std::string& token) {
    const std::string key = engine::md5_hex(engine::setting("anti_addiction_codeword") + token);
    // Eight hexadecimal digits fill the 32 bits exactly. A change of the codeword makes the dates
    // already stored unreadable.
    return static_cast<uint32_t>(std::stoul(key.substr(0, 8), nullptr, 16));
}

std::string scrambled_birth(int born, const std::string& token) {
    return fmt::format("{:08x}", static_cast<uint32_t>(born) ^ birth_mask(token));
}

/// Nothing for a value that was not scrambled so.
std::optional<int> birth_of(const Json& account, const std::string& token) {
    const std::string scrambled = account.value("birth", "");
    // This check also keeps stoul from throwing on a damaged entry.
    if (scrambled.size() != 8 || scrambled.find_first_not_of("0123456789abcdef") != std::string::npos) {
        return std::nullopt;
    }
    // Applying the same mask a second time gives the date back.
    return static_cast<int>(std::stoul(scrambled, nullptr, 16) ^ birth_mask(token));
}

/// By token. A damaged file knows nobody. A file of the time when birth dates were kept as they are has them
/// scrambled now.
Json load_accounts() {
    // A missing file reads as an empty object. With exceptions off, text that does not parse
    // yields a discarded value, which the next line catches.
    Json accounts = Json::parse(engine::read_file(accounts_file()).value_or("{}"), nullptr, false);
    if (!accounts.is_object()) return Json::object();
    bool plain = false;
    for (auto& [token, account] : accounts.items()) {
        if (!account.is_object() || !account.contains("born")) continue;
        if (account["born"].is_number_integer()) account["birth"] = scrambled_birth(account["born"], token);
        // Removed even when it was not a whole number; such an account is then left without a
        // birth date and can no longer log in.
        account.erase("born");
        plain = true;
    }
    // The file is rewritten just when an old entry was found, so an ordinary load does not touch
    // the disk.
    if (plain) engine::write_file(accounts_file(), accounts.dump(2));
    return accounts;
}

/// What the answers to a registration and to a login share.
Json standing_of(int born) {
    const engine::Moment now = engine::now();
    const CivilTime local = now.local();
    const Minors* group = minors_of(age_of(born));
    // With Sunday as 0, this takes in Friday, Saturday and Sunday.
    const bool weekend = local.weekday >= 5 || local.weekday == 0;
    // Minors may play from 20:00 to 20:59 on those days. At 20:15:30 the time left is 3600 - 900 -
    // 30 = 2670 seconds.
    const Play play = group == nullptr                       ? play_freely
                      : weekend && local.hour == minors_hour ? play_this_hour
                                                             : play_denied;
    return {{"isok", true},
            {"accountType", group != nullptr ? group->account_type : adult_account},
            {"age", age_of(born)},
            {"restrictType", play},
            {"remainTime", play == play_this_hour ? 3600 - local.minute * 60 - local.second : 0},
            {"saveTimeStamp", now.utc_milliseconds / 1000}};
}

Json answer_register(const Json& request) {
    const auto born = birth_date_in(request.at("cardNo"));
    if (!born) return {{"isok", false}, {"msg", "证件号中的出生日期有误，请检查证件号。"}};
    Json accounts = load_accounts();
    std::string token;
    // Drawn again until unused, since a token already taken would have its account overwritten.
    do token = engine::random::hex(32);
    while (accounts.contains(token));
    accounts[token] = {{"birth", scrambled_birth(*born, token)}};
    // Saved before the token is handed out, so that the player does not receive one that a later
    // login cannot find.
    engine::write_file(accounts_file(), accounts.dump(2));
    Json answer = standing_of(*born);
    answer["token"] = token;
    return answer;
}

Json answer_login(const Json& request) {
    const Json accounts = load_accounts();
    const std::string token = request.at("token");
    const auto account = accounts.find(token);
    const auto born = account != accounts.end() ? birth_of(*account, token) : std::nullopt;
    // An unknown token and an unreadable birth date get the same refusal.
    return born ? standing_of(*born) : Json{{"isok", false}};
}

/// No word comes of whether a payment was made, so an amount counts as soon as it is allowed.
Payment check_payment(const Json& request) {
    Json accounts = load_accounts();
    const std::string token = request.at("token");
    const auto account = accounts.find(token);
    const std::string digits = request.at("amount");
    const auto born = account != accounts.end() ? birth_of(*account, token) : std::nullopt;
    // An unknown account or a malformed amount is refused as over the single limit. Ten digits at
    // most keep the conversion and the sum below well within 64 bits.
    if (!born || !std::regex_match(digits, std::regex(R"(\d{1,10})"))) return pay_over_single_limit;
    const Minors* group = minors_of(age_of(*born));
    // Adults' amounts are not recorded.
    if (group == nullptr) return pay_allowed;

    const int64_t amount = std::stoll(digits);
    const int month = today() / 100;
    // The month is a number such as 202406, and a total from another month counts as 0. For a
    // player of 10 who has paid 180, another 30 makes 210 and is refused, but in the next month it
    // counts as 30.
    const int64_t paid = amount + (account->value("month", 0) == month ? account->value("paid", 0) : 0);
    // Checked first, so an amount over both limits is answered with this one. Refused amounts
    // return before the total is stored. Under the age of 8 both limits are 0, which refuses every
    // amount above 0.
    if (amount > group->single_limit) return pay_over_single_limit;
    if (paid > group->monthly_limit) return pay_over_monthly_limit;
    account->update({{"month", month}, {"paid", paid}});
    engine::write_file(accounts_file(), accounts.dump(2));
    return pay_allowed;
}

HttpResponse reply(const Json& answer) {
    return {.body = engine::base64_encode(answer.dump())};
}

}  // namespace

HttpResponse answer_as_anti_addiction_server(const engine::HttpRequest& request) {
    constexpr std::string_view field = "params=";
    if (!request.url.ends_with("/api/fcm/")) return {.status = 404};
    if (!request.form || !request.form->starts_with(field)) return {.status = 400};
    try {
        // The form value is undone in the reverse order of its making: URL escapes first, then
        // Base64, then JSON. Text that is not Base64 becomes empty, which fails to parse and ends
        // as a 400.
        const auto text = engine::base64_decode(engine::url_unescape(request.form->substr(field.size())));
        const Json params = Json::parse(text.value_or(""));
        // A field that is missing or of the wrong type throws a JSON exception, here and in the
        // answers below, and so also ends as a 400.
        const std::string state = params.at("state");
        if (state == "register") return reply(answer_register(params));
        if (state == "login") return reply(answer_login(params));
        if (state == "checkpay") return reply({{"restrictType", check_payment(params)}});
    } catch (const Json::exception&) {
        return {.status = 400};  // Not logged: its message may quote the request.
    } catch (const std::system_error& error) {
        // The player is told of a failure of the system, such as an account file that cannot be
        // written.
        engine::log::tell_user(error.what());
        return {.status = 500};
    }
    // Reached when the state is none of the three.
    return {.status = 400};
}

}  // namespace platform::stand_in
