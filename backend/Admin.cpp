/*
 * Runs the operator's commands on the SQLite database and mints tokens for the test identity
 * provider. RunAdmin parses the arguments, serves mint-token without a database, and otherwise
 * checks that the file exists before RunOnDatabase picks the command by its word and argument
 * count. Results go to `out` and complaints to `err`. The status is 0 on success, 2 when the
 * command line or grant is malformed, and 1 when a well-formed command cannot be carried out.
 */
#include "backend/Admin.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>

#include "backend/DataHandlers.h"
#include "backend/HandlerContext.h"
#include "backend/SqliteStorage.h"
#include "backend/TestIdentityProvider.h"

namespace backend {
namespace {

using nlohmann::json;

// Options may stand anywhere among the words. What is not an option lands in `positional` in its
// original order, with the command itself at index 0.
struct AdminArgs {
    std::optional<std::string> db;
    std::vector<std::string> positional;
    std::optional<std::string> name;
    std::vector<std::string> friends;
    long long hours = 24;
};

// An option takes the next argument whatever it looks like: `--name --db` sets the name to "--db".
// Repeated --friend options add up, while for the others the last one wins. An unknown option is
// kept as a positional word.
std::optional<AdminArgs> Parse(const std::vector<std::string>& args, std::ostream& err) {
    AdminArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        // Guards each args[++i] below, which would read past the end if an option came last.
        if ((a == "--db" || a == "--name" || a == "--friend" || a == "--hours") && !hasValue) {
            err << a << " needs a value\n";
            return std::nullopt;
        }
        if (a == "--db") parsed.db = args[++i];
        else if (a == "--name") parsed.name = args[++i];
        else if (a == "--friend") parsed.friends.push_back(args[++i]);
        else if (a == "--hours") {
            try {
                // stoll throws for text such as "abc" and for numbers too large for long long;
                // both end in the same message.
                parsed.hours = std::stoll(args[++i]);
            } catch (const std::exception&) {
                err << "--hours needs a whole number\n";
                return std::nullopt;
            }
        } else parsed.positional.push_back(a);
    }
    return parsed;
}

bool RequirePlayer(IStorage& storage, const std::string& id, std::ostream& err) {
    if (storage.FindPlayer(id)) return true;
    err << "no player " << id << "\n";
    return false;
}

// A grant must be what the game's reward reader understands: gems and product keys.
std::optional<std::string> CheckGrant(const std::string& text, std::ostream& err) {
    // With exceptions switched off, malformed text gives a discarded value, for which is_object()
    // is false. Bad syntax and a wrong outer type therefore share one message.
    const auto grant = json::parse(text, nullptr, false);
    if (!grant.is_object()) {
        err << "the grant must be a JSON object, e.g. {\"gems\":50,\"purchaseList\":[\"RemoveAds\"]}\n";
        return std::nullopt;
    }
    // 50 passes, while 50.0 and "50" do not. Both keys are optional, and other keys pass through
    // unchecked.
    if (grant.contains("gems") && !grant["gems"].is_number_integer()) {
        err << "\"gems\" must be a whole number\n";
        return std::nullopt;
    }
    if (grant.contains("purchaseList")) {
        const auto& list = grant["purchaseList"];
        // Starts false for anything but an array and can never turn true again, so
        // "purchaseList":"RemoveAds" is refused even though the loop meets a string.
        bool ok = list.is_array();
        for (const auto& item : list) ok = ok && item.is_string();
        if (!ok) {
            err << "\"purchaseList\" must be a list of product keys\n";
            return std::nullopt;
        }
    }
    // Stores the parsed value written out compactly, not the operator's own text: `{ "gems": 50 }`
    // becomes `{"gems":50}`.
    return grant.dump();
}

// Keeps the values and drops the update times. Starting from an object makes an empty map print as
// {} instead of null.
json RecordsJson(const std::map<std::string, DataRecord>& records) {
    json out = json::object();
    for (const auto& [k, r] : records) out[k] = r.value;
    return out;
}

// Prints a header and one tab-separated row per account, with the kinds of its identities joined
// by commas in the last column.
int Players(IStorage& storage, std::ostream& out) {
    out << "playerId\tdisplayName\tcreated\tbanned\tidentities\n";
    for (const auto& p : storage.ListPlayers()) {
        std::string kinds;
        for (const auto& identity : storage.IdentitiesOf(p.playerId)) {
            if (!kinds.empty()) kinds += ',';
            kinds += IdentityKindName(identity.kind);
        }
        out << p.playerId << '\t' << p.displayName << '\t'
            << IsoTime(FromUnixSeconds(p.createdAt)) << '\t'
            << (IsBanned(storage, p.playerId) ? "yes" : "no") << '\t' << kinds << '\n';
    }
    return 0;
}

// The player must exist, since the profile is used without a check; RunOnDatabase calls
// RequirePlayer first.
int Get(IStorage& storage, const std::string& id, std::ostream& out) {
    const auto profile = storage.FindPlayer(id);
    json identities = json::array();
    for (const auto& identity : storage.IdentitiesOf(id)) {
        identities.push_back({{"kind", IdentityKindName(identity.kind)},
                              {"identifier", identity.identifier},
                              {"profileName", identity.profileName}});
    }
    const auto data = storage.ReadPlayerData(id, {});
    const json report = {{"playerId", id},
                         {"displayName", profile->displayName},
                         {"avatarUrl", profile->avatarUrl},
                         {"created", IsoTime(FromUnixSeconds(profile->createdAt))},
                         {"identities", identities},
                         {"dataVersion", data.version},
                         {"data", RecordsJson(data.records)},
                         {"readOnlyData", RecordsJson(storage.ReadReadOnlyData(id, {}))},
                         {"statistics", storage.StatisticsOf(id)}};
    out << report.dump(2) << '\n';
    return 0;
}

// Expects exactly three words, as in `mint-token apple user1`, and needs no database.
int MintToken(const AdminArgs& a, const std::string& key, std::ostream& out, std::ostream& err, TimePoint now) {
    if (a.positional.size() != 3 || (a.positional[1] != "facebook" && a.positional[1] != "apple")) {
        err << "usage: mint-token facebook|apple SUBJECT [--name NAME] [--friend SUBJECT]... "
               "[--hours N]\n";
        return 2;
    }
    // Tested before the provider is built, because this command runs outside RunAdmin's try block
    // and a missing key should end in a readable message.
    if (key.size() < TestIdentityProvider::kMinKeyLength) {
        err << "set GLIMMERFOLD_TEST_IDP_KEY (at least 32 characters) to mint tokens\n";
        return 1;
    }
    const TestIdentityProvider provider(key);
    const auto kind = a.positional[1] == "facebook" ? IdentityKind::Facebook : IdentityKind::Apple;
    const VerifiedIdentity identity{a.positional[2], a.name.value_or(""), a.friends};
    // The expiry counts from `now`: the default of 24 gives one day, and `--hours -1` gives a
    // token that expired an hour ago, useful for testing refusals.
    out << provider.Mint(kind, identity,
                         now + std::chrono::hours(a.hours))
        << '\n';
    return 0;
}

// Needs a.db set and at least one word, both checked by RunAdmin. The commands that concern no
// player come first; from RequirePlayer on, p[1] is a player id. An unknown command with an
// unknown player thus reports the player, not the usage.
int RunOnDatabase(const AdminArgs& a, std::ostream& out, std::ostream& err, TimePoint now) {
    SqliteStorage storage(*a.db);
    const auto& p = a.positional;
    const std::string& command = p[0];
    if (command == "players" && p.size() == 1) return Players(storage, out);
    if (command == "set-title" && p.size() == 3) {
        storage.SetTitleData(p[1], p[2]);
        out << "title data " << p[1] << " = " << p[2] << '\n';
        return 0;
    }
    if (p.size() < 2) {
        err << AdminUsage();
        return 2;
    }
    if (!RequirePlayer(storage, p[1], err)) return 1;
    if (command == "get" && p.size() == 2) return Get(storage, p[1], out);
    if (command == "ban" && p.size() == 2) {
        // A ban is an entry in the read-only data, with the time of the ban in its text.
        storage.UpdateReadOnlyData(p[1], {{"Ban", "banned at " + IsoTime(now)}}, now);
        out << "banned " << p[1] << '\n';
        return 0;
    }
    if (command == "unban" && p.size() == 2) {
        // An empty optional asks for the key to be deleted, as a null value does in a player's own
        // update.
        storage.UpdateReadOnlyData(p[1], {{"Ban", std::nullopt}}, now);
        out << "unbanned " << p[1] << '\n';
        return 0;
    }
    // The grant is written as the whole value of its key; nothing here merges it with a grant
    // already stored there.
    if (command == "grant" && p.size() == 3) {
        const auto grant = CheckGrant(p[2], err);
        if (!grant) return 2;
        // The operator's grant is not held to the players' data limit.
        const auto update =
            storage.UpdatePlayerData(p[1], {{DataHandlers::kGrantKey, *grant}}, now,
                                     std::numeric_limits<std::size_t>::max());
        // RequirePlayer has passed, but the service may be working on the same database, so the
        // write reports a missing account again.
        if (update.outcome == DataUpdate::Outcome::NoSuchPlayer) {
            err << "there is no player " << p[1] << '\n';
            return 1;
        }
        // With the largest possible limit the data cannot be over it, which leaves an exhausted
        // version as the reason.
        if (update.outcome != DataUpdate::Outcome::Updated) {
            err << "the data version of " << p[1] << " cannot rise any further\n";
            return 1;
        }
        out << "granted " << *grant << " to " << p[1] << " (data version " << update.version
            << ")\n";
        return 0;
    }
    err << AdminUsage();
    return 2;
}

}  // namespace

std::string AdminUsage() {
    return "usage: glimmerfold-backend admin --db FILE COMMAND\n"
           "  players                 list every account\n"
           "  get PLAYER              show an account with its data\n"
           "  grant PLAYER JSON       grant a reward, e.g. '{\"gems\":50,\"purchaseList\":[\"RemoveAds\"]}'\n"
           "  ban PLAYER | unban PLAYER\n"
           "  set-title KEY VALUE     e.g. set-title RequiredVersion 1.7.4\n"
           "glimmerfold-backend admin mint-token facebook|apple SUBJECT [--name NAME]\n"
           "                          [--friend SUBJECT]... [--hours N]\n"
           "  a token of the local test identity provider, signed with GLIMMERFOLD_TEST_IDP_KEY\n";
}

int RunAdmin(const std::vector<std::string>& args, const std::string& identityProviderKey,
             std::ostream& out, std::ostream& err, const Clock& clock) {
    const auto parsed = Parse(args, err);
    if (!parsed) return 2;
    if (parsed->positional.empty()) {
        err << AdminUsage();
        return 2;
    }
    // Handled before the --db check, as minting touches no database.
    if (parsed->positional[0] == "mint-token") {
        return MintToken(*parsed, identityProviderKey, out, err, clock());
    }
    if (!parsed->db) {
        err << "admin commands need --db FILE\n" << AdminUsage();
        return 2;
    }
    // SQLite by default creates a missing file when opening it, so a mistyped path would otherwise
    // yield a new, empty database.
    if (!std::filesystem::exists(*parsed->db)) {
        err << "no database at " << *parsed->db << "\n";
        return 1;
    }
    // Storage errors, including a failure to open the file, become one line and status 1 instead
    // of ending the process by an uncaught exception.
    try {
        return RunOnDatabase(*parsed, out, err, clock());
    } catch (const std::exception& e) {
        err << "failed: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace backend
