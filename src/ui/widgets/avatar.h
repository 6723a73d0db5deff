// A player's round picture, as the lobby, the profile and the seats show it: the default one for his
// sex, until the avatar manager has downloaded his own.
#pragma once

namespace platform {
class Node;
}

struct CGameClient;
struct CLobbyClient;

class CGrAvatarPicture {
public:
    // It is centred on the parent's origin, and hidden until it is given a player.
    CGrAvatarPicture(platform::Node& parent, float diameter);

    void Show(const CLobbyClient& account);
    void Show(const CGameClient& player);
    void Hide();

private:
    class Face;

    Face& face_;
};
