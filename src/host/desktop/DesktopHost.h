#pragma once

#include "engine/scene/Node.h"
#include "framework/bridge/Host.h"
#include "host/desktop/Links.h"

#include <string>

namespace mirel {

/// Answers the game as a computer can: with folders, message boxes in the window, and a kind word where a phone
/// would have a service. It shows no ads and reports to nobody. It is the host for as long as it lives.
class DesktopHost final : public Host {
public:
    struct Options {
        /// The device's album; inside the data folder when empty.
        std::string albumFolder;
        /// Without one, links and mail get a notice.
        links::Launcher launcher;
    };

    static std::string_view version();

    explicit DesktopHost(Options options);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost() override;

    /// Covers the screen with the logo until the game says that its splash has ended.
    void showSplash();

    void send(HostAction action, std::string_view text) override;
    std::string ask(HostAction action, std::string_view text) override;
    void request(HostAction action, int tag, std::string_view text) override;

private:
    void hideSplash();
    void openLink(std::string_view link) const;
    void writeMail(std::string_view text) const;
    /// "" when it cannot be made.
    std::string makeAlbumFolder() const;
    void addToAlbum(std::string_view picture) const;

    Options options_;
    Weak<Node> splash_;
};

} // namespace mirel
