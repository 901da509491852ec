/*
 * Turns HTTP requests into calls on the account, data and leaderboard handlers, and their results
 * or errors into JSON answers. Start builds a Running with the storage, handlers and server,
 * registers the routes, binds the port and runs the listen loop on its own thread. A POST to a
 * known route goes through ReceiveBody, which holds the size limit, and then Serve, which checks
 * the ticket, parses the body and calls the handler. Errors leave through SendError and so share
 * one form. Stop ends the loop and joins the thread before it destroys the Running that the
 * requests use.
 */
#include "backend/Service.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <charconv>
#include <stdexcept>
#include <thread>
#include <vector>

#include "backend/AccountHandlers.h"
#include "backend/ApiError.h"
#include "backend/DataHandlers.h"
#include "backend/GeoCheck.h"
#include "backend/HttpServer.h"
#include "backend/LeaderboardHandlers.h"
#include "backend/Sessions.h"
#include "backend/SqliteStorage.h"
#include "backend/TestIdentityProvider.h"

namespace backend {
namespace {

using nlohmann::json;

constexpr const char* kJson = "application/json";

// The answer looks like {"error": {"code": ..., "name": ..., "message": ...}}. The code is the
// enum's number, so renumbering ErrorCode changes what clients receive.
void SendError(httplib::Response& res, ErrorCode code, const std::string& message) {
    res.status = HttpStatusOf(code);
    const json body = {
        {"error", {{"code", static_cast<int>(code)}, {"name", ErrorName(code)}, {"message", message}}}};
    res.set_content(body.dump(), kJson);
}

// "Bearer abc" gives "abc". A missing header, another scheme or a prefix with nothing after it
// gives an empty string, which Serve passes on to Authenticate.
std::string BearerTicket(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view prefix = "Bearer ";
    if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0) return {};
    return header.substr(prefix.size());
}

// Keeps "?fields=" (an empty value) apart from a query without the key (none).
std::optional<std::string> QueryValue(const httplib::Request& req, const char* key) {
    if (!req.has_param(key)) return std::nullopt;
    return req.get_param_value(key);
}

// The answer ends the connection: the rest of the body stays unread.
void SendClosingError(httplib::Response& res, ErrorCode code, const std::string& message) {
    SendError(res, code, message);
    // On a kept connection the unread rest of the body would be taken for the start of the next
    // request.
    res.set_header("Connection", "close");
}

// Transfer-Encoding comes first because a chunked request declares no length. Only the exact text
// "0" counts as an empty body.
bool CarriesBody(const httplib::Request& req) {
    if (req.has_header("Transfer-Encoding")) return true;
    const std::string length = req.get_header_value("Content-Length");
    return !length.empty() && length != "0";
}

// Incomplete means the reader gave up before the end although the limit was not reached, for
// instance when the client stalled or hung up.
enum class BodyRead { Complete, TooLarge, Incomplete };

// Reads the body while it arrives and stops at the limit, whatever the client declared:
// httplib's own limit holds only for bodies with a Content-Length.
BodyRead ReadBody(const httplib::Request& req, const httplib::ContentReader& reader,
                  std::size_t limit, std::string& body) {
    // An honest Content-Length above the limit is refused before a byte is read. A length that
    // does not parse, or overflows, is not judged here; the count below decides.
    const std::string declared = req.get_header_value("Content-Length");
    if (!declared.empty()) {
        unsigned long long length = 0;
        const auto [end, ec] =
            std::from_chars(declared.data(), declared.data() + declared.size(), length);
        if (ec == std::errc() && end == declared.data() + declared.size() && length > limit) {
            return BodyRead::TooLarge;
        }
    }
    bool tooLarge = false;
    const bool complete = reader([&](const char* data, std::size_t size) {
        // `body` starts empty and never grows past the limit, so the subtraction cannot wrap. With
        // a limit of 1024 and 1000 bytes held, a piece of 30 exceeds the 24 left and stops the
        // reading.
        if (size > limit - body.size()) {
            tooLarge = true;
            return false;
        }
        body.append(data, size);
        return true;
    });
    // Checked before `complete`, because stopping at the limit also makes the reader report
    // failure.
    if (tooLarge) return BodyRead::TooLarge;
    return complete ? BodyRead::Complete : BodyRead::Incomplete;
}

ConnectionLimits LimitsOf(const ServiceSettings& settings) {
    ConnectionLimits limits;
    limits.receiveTimeout = settings.requestReceiveTimeout;
    limits.keepAliveTimeout = settings.keepAliveTimeout;
    limits.maxRequests = settings.keepAliveMaxRequests;
    return limits;
}

// A verifier given in the options wins even when a key is set. The result is never null, which
// matters because Running dereferences it.
std::shared_ptr<const IIdentityVerifier> MakeVerifier(const ServiceOptions& options) {
    if (options.verifier) return options.verifier;
    if (options.settings.testIdentityProviderKey.empty()) {
        return std::make_shared<RefuseAllVerifier>();
    }
    return std::make_shared<TestIdentityProvider>(options.settings.testIdentityProviderKey);
}

}  // namespace

// All that one Start creates and one Stop destroys. It lives on the heap and is never moved, so
// the routes and the server thread can keep pointers to its members.
struct Service::Running {
    using Handler = std::function<json(const Request&)>;

    Running(const ServiceOptions& options, std::shared_ptr<IStorage> store)
        : storage(std::move(store)),
          verifier(MakeVerifier(options)),
          nameRules(options.nameRules.value_or(DisplayNameRules())),
          log(options.logSink),
          sessions(*storage, options.clock, options.settings.sessionLifetime),
          context{*storage, *verifier, options.clock, options.settings, nameRules, sessions, log},
          accounts(context),
          data(context),
          boards(context),
          settings(options.settings),
          server(LimitsOf(options.settings), options.settings.workerThreads) {}

    // Registers a handler with a content reader, so the body is still unread when the lambda runs
    // and ReadBody can apply the limit. For routes that are not authenticated the handler gets an
    // empty playerId.
    void Route(const char* path, bool authenticated, Handler handler) {
        server.Post(path, [this, authenticated, handler = std::move(handler)](
                              const httplib::Request& req, httplib::Response& res,
                              const httplib::ContentReader& reader) {
            std::string body;
            if (ReceiveBody(req, res, reader, body)) Serve(req, body, res, authenticated, handler);
        });
    }

    // False when the answer is already made: the body was refused before any other work.
    bool ReceiveBody(const httplib::Request& req, httplib::Response& res,
                     const httplib::ContentReader& reader, std::string& body) {
        // Refused by its header alone, before any of the body is read, hence the closing answer.
        if (req.is_multipart_form_data()) {
            SendClosingError(res, ErrorCode::InvalidRequest, "the body must be a JSON object");
            return false;
        }
        switch (ReadBody(req, reader, settings.maxBodyBytes, body)) {
            case BodyRead::Complete: return true;
            case BodyRead::TooLarge:
                SendClosingError(res, ErrorCode::RequestTooLarge,
                                 "the request body is larger than " +
                                     std::to_string(settings.maxBodyBytes) + " bytes");
                return false;
            case BodyRead::Incomplete: break;
        }
        SendClosingError(res, ErrorCode::RequestTimeout,
                         "the request body did not arrive in time");
        return false;
    }

    // Runs once the body is complete. Failures become answers here and do not reach httplib as
    // exceptions.
    void Serve(const httplib::Request& req, const std::string& rawBody, httplib::Response& res,
               bool authenticated, const Handler& handler) {
        try {
            std::string playerId;
            // The ticket is checked before the JSON is parsed, so a caller without a session
            // learns nothing about the body's form.
            if (authenticated) {
                auto player = sessions.Authenticate(BearerTicket(req));
                if (!player) {
                    throw ApiError(ErrorCode::NotAuthenticated,
                                   "a valid session ticket is required "
                                   "(header \"Authorization: Bearer TICKET\")");
                }
                playerId = std::move(*player);
            }
            // An empty body stands for {}, so routes without arguments can be called with none.
            // The `false` makes parse return a discarded value instead of throwing.
            const json body = rawBody.empty() ? json::object()
                                              : json::parse(rawBody, nullptr, false);
            if (body.is_discarded()) throw ApiError(ErrorCode::InvalidRequest, "the body is not JSON");
            if (!body.is_object()) {
                throw ApiError(ErrorCode::InvalidRequest, "the body must be a JSON object");
            }
            // dump() throws on strings that are not valid UTF-8; inside the try that ends as a
            // logged InternalError.
            res.set_content(handler(Request{body, playerId}).dump(), kJson);
        } catch (const ApiError& e) {
            SendError(res, e.Code(), e.what());
        } catch (const std::exception& e) {
            // The cause goes to the log only, while the client gets a fixed message.
            log.Write(std::string("request ") + req.path + " failed: " + e.what());
            SendError(res, ErrorCode::InternalError, "the service failed to answer; see its log");
        }
    }

    // Stands apart from Route because it is a GET with its arguments in the query and takes an
    // access key instead of a session ticket.
    void ServeGeoCheck(const httplib::Request& req, httplib::Response& res) {
        try {
            const json answer = AnswerGeoCheck(settings, req.get_param_value("access_key"),
                                               QueryValue(req, "output"), QueryValue(req, "fields"));
            res.set_content(answer.dump(), kJson);
        } catch (const ApiError& e) {
            SendError(res, e.Code(), e.what());
        }
    }

    void AddRoutes() {
        // The lambdas copy these pointers; the locals are gone when the first request arrives, but
        // the members they point to live as long as the server.
        auto a = &accounts;
        auto d = &data;
        auto b = &boards;
        // The logins take no ticket, since a client has none before its first login.
        Route("/login/device", false, [a](const Request& r) { return a->LoginDevice(r); });
        Route("/login/facebook", false, [a](const Request& r) { return a->LoginFacebook(r); });
        Route("/login/apple", false, [a](const Request& r) { return a->LoginApple(r); });
        Route("/link/device", true, [a](const Request& r) { return a->LinkDevice(r); });
        Route("/link/facebook", true, [a](const Request& r) { return a->LinkFacebook(r); });
        Route("/link/apple", true, [a](const Request& r) { return a->LinkApple(r); });
        Route("/unlink/facebook", true, [a](const Request& r) { return a->UnlinkFacebook(r); });
        Route("/unlink/apple", true, [a](const Request& r) { return a->UnlinkApple(r); });
        Route("/profile/display-name", true,
              [a](const Request& r) { return a->UpdateDisplayName(r); });
        Route("/profile/avatar", true, [a](const Request& r) { return a->UpdateAvatarUrl(r); });
        Route("/data/get", true, [d](const Request& r) { return d->GetPlayerData(r); });
        Route("/data/update", true, [d](const Request& r) { return d->UpdatePlayerData(r); });
        Route("/readonly-data/get", true, [d](const Request& r) { return d->GetReadOnlyData(r); });
        Route("/title-data/get", true, [d](const Request& r) { return d->GetTitleData(r); });
        Route("/time", true, [d](const Request& r) { return d->GetTime(r); });
        Route("/statistics/get", true, [b](const Request& r) { return b->GetStatistics(r); });
        Route("/leaderboard/top", true, [b](const Request& r) { return b->GetTop(r); });
        Route("/leaderboard/around", true, [b](const Request& r) { return b->GetAroundPlayer(r); });
        Route("/leaderboard/friends", true, [b](const Request& r) { return b->GetFriends(r); });
        Route("/leaderboard/friends-around", true,
              [b](const Request& r) { return b->GetFriendsAroundPlayer(r); });
        Route("/friends", true, [b](const Request& r) { return b->GetFriendsList(r); });
        Route("/functions/execute", true, [b](const Request& r) { return b->ExecuteFunction(r); });
        server.Get("/check", [this](const httplib::Request& req, httplib::Response& res) {
            ServeGeoCheck(req, res);
        });
        // httplib takes the first pattern that matches in order of registration, so the catch-all
        // routes must follow the real ones. Registered earlier, they would answer every POST with
        // NotFound.
        AddRefusals();
        // Answers that httplib produces itself (unknown route, oversized body) get the same
        // error form as ours.
        server.set_error_handler(httplib::Server::HandlerWithResponse(
            [](const httplib::Request&, httplib::Response& res) {
            // A filled body means SendError has already answered, and that answer stays as it is.
            if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            const int status = res.status;
            if (status == 413) {
                SendError(res, ErrorCode::RequestTooLarge, "the request body is too large");
            } else if (status == 404) {
                SendError(res, ErrorCode::NotFound, "there is no such route");
            } else {
                SendError(res, ErrorCode::InvalidRequest, "the request could not be read");
            }
            // SendError set the status that belongs to its code. The status httplib chose is put
            // back, so a 405, say, stays a 405 in the answer.
            res.status = status;
            return httplib::Server::HandlerResponse::Handled;
        }));
    }

    // Every body is read through ReceiveBody, with its limit: httplib would read the body of
    // a request no handler takes, chunked ones without any limit.
    void AddRefusals() {
        // Reads the body only to drop it. Once it is consumed, the connection can carry another
        // request, and a body over the limit is refused as on a known route.
        const auto unknown = [this](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader) {
            std::string body;
            if (ReceiveBody(req, res, reader, body)) {
                SendError(res, ErrorCode::NotFound, "there is no such route");
            }
        };
        server.Post(".*", unknown);
        server.Put(".*", unknown);
        server.Patch(".*", unknown);
        server.Delete(".*", unknown);
        server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
            const bool readsBody = req.method == "POST" || req.method == "PUT" ||
                                   req.method == "PATCH" || req.method == "DELETE";
            // The four methods above go on to routes that read through ReceiveBody. Others pass
            // only without a body: a plain GET goes on, a GET with Content-Length 5 is refused.
            // PRI is refused even without one.
            if (readsBody || (req.method != "PRI" && !CarriesBody(req))) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            SendClosingError(res, ErrorCode::InvalidRequest,
                             "a " + req.method + " request carries no body here");
            return httplib::Server::HandlerResponse::Handled;
        });
    }

    // Construction follows this order, not that of the initializer list. The sessions and the
    // context are built from the members above them, and the handlers from the context, so keep
    // each below what it needs. Destruction runs backwards and removes the server before the
    // handlers its routes call.
    std::shared_ptr<IStorage> storage;
    std::shared_ptr<const IIdentityVerifier> verifier;
    DisplayNameRules nameRules;
    ServiceLog log;
    Sessions sessions;
    HandlerContext context;
    AccountHandlers accounts;
    DataHandlers data;
    LeaderboardHandlers boards;
    // Refers to the Service's options_, which is declared before running_ and therefore outlives
    // it.
    const ServiceSettings& settings;
    HttpServer server;
    // Must be joined before Running is destroyed: destroying a joinable std::thread terminates the
    // process.
    std::thread thread;
    int port = 0;
};

Service::Service(ServiceOptions options) : options_(std::move(options)) {}

Service::~Service() { Stop(); }

// The database is opened first, so a failure there surfaces before any port is bound.
int Service::Start(const std::string& host, int port, const std::filesystem::path& dbPath) {
    return Start(host, port, std::make_shared<SqliteStorage>(dbPath));
}

// Works on a local Running and stores it in running_ only at the end. When a step throws, the
// service still counts as stopped and Start can be called again.
int Service::Start(const std::string& host, int port, std::shared_ptr<IStorage> storage) {
    if (running_) throw std::runtime_error("the service is already running");
    auto running = std::make_unique<Running>(options_, std::move(storage));
    auto& server = running->server;
    // Answers are small and written in pieces; without this Nagle holds each one back until
    // the client's delayed acknowledgement, some 40 ms per request.
    server.set_tcp_nodelay(true);
    running->AddRoutes();

    int bound = -1;
    // With port 0 the system chooses, and `bound` receives the real port; a failure leaves it at
    // zero or below.
    if (port == 0) {
        bound = server.bind_to_any_port(host);
    } else if (server.bind_to_port(host, port)) {
        bound = port;
    }
    if (bound <= 0) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    running->port = bound;
    server.WidenListenBacklog();
    // Shared, because the thread sets the flag after the loop ends, which is normally long after
    // this function and its locals are gone.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // `server` is captured by reference to the Running on the heap, so moving the unique_ptr below
    // does not disturb it.
    running->thread = std::thread([&server, finished] {
        server.listen_after_bind();
        *finished = true;
    });
    // Stop() is only safe once the listen loop runs; wait for it.
    while (!server.is_running() && !*finished) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop ended before it could serve. Without the flag the wait above would never finish,
    // and without the join the local Running would be destroyed with a joinable thread.
    if (*finished) {
        running->thread.join();
        throw std::runtime_error("the server on " + host + ":" + std::to_string(bound) +
                                 " stopped at once");
    }
    running_ = std::move(running);
    return bound;
}

// Does nothing when the service is not running, so the destructor can call it in any state. No
// lock guards running_, so callers must not run Start and Stop at the same time.
void Service::Stop() {
    if (!running_) return;
    // The order matters: stop() makes listen_after_bind return, which lets the join finish.
    // Running goes last, because requests use its handlers and storage until then.
    running_->server.stop();
    if (running_->thread.joinable()) running_->thread.join();
    running_->server.Shutdown();
    running_.reset();
}

bool Service::IsRunning() const { return running_ != nullptr; }

// The port actually bound, also after a start with port 0; 0 while stopped.
int Service::Port() const { return running_ ? running_->port : 0; }

}  // namespace backend
