#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

namespace backend::testing {

// A plain TCP connection to the service, for clients that no HTTP library would be: slow,
// idle, or sending more than they should.
class RawConnection {
public:
    explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(fd_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return connected_; }

    bool Send(const std::string& bytes) {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }

    // One answer with a Content-Length body: its head and body. None when the connection
    // closed or nothing complete came within the time.
    struct Answer {
        int status = 0;
        std::string head;
        std::string body;
        bool SaysClose() const { return head.find("\r\nConnection: close\r\n") != std::string::npos; }
    };
    std::optional<Answer> ReadAnswer(std::chrono::milliseconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        for (;;) {
            if (auto answer = TakeAnswer()) return answer;
            if (!ReceiveSome(deadline)) return std::nullopt;
        }
    }

    // True when the service closed the connection within the time (what it sent before is
    // dropped).
    bool ClosedWithin(std::chrono::milliseconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (ReceiveSome(deadline)) {
        }
        return closed_;
    }

private:
    // False at the end of the stream or at the deadline.
    bool ReceiveSome(std::chrono::steady_clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[16 * 1024];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        received_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    std::optional<Answer> TakeAnswer() {
        const auto headEnd = received_.find("\r\n\r\n");
        if (headEnd == std::string::npos) return std::nullopt;
        Answer answer;
        answer.head = received_.substr(0, headEnd + 4);
        answer.status = std::stoi(answer.head.substr(9, 3));
        std::size_t length = 0;
        const auto at = answer.head.find("\r\nContent-Length: ");
        if (at != std::string::npos) length = std::stoul(answer.head.substr(at + 18));
        if (received_.size() < headEnd + 4 + length) return std::nullopt;
        answer.body = received_.substr(headEnd + 4, length);
        received_.erase(0, headEnd + 4 + length);
        return answer;
    }

    int fd_;
    bool connected_ = false;
    bool closed_ = false;
    std::string received_;
};

}  // namespace backend::testing
