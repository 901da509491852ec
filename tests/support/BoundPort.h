#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

// A loopback port this test holds for its whole life, so no other process can take the number
// between the test learning it and using it. Bound but not listening, it refuses connections;
// after Listen() it accepts them into its backlog.
class BoundPort {
public:
    BoundPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
        socklen_t length = sizeof address;
        if (getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) port_ = ntohs(address.sin_port);
    }
    ~BoundPort() {
        if (fd_ >= 0) close(fd_);
    }
    BoundPort(const BoundPort&) = delete;
    BoundPort& operator=(const BoundPort&) = delete;

    // 0 when no port could be bound.
    int Port() const { return port_; }
    bool Listen() { return port_ != 0 && listen(fd_, 4) == 0; }

private:
    int fd_;
    int port_ = 0;
};

}  // namespace testing_support
