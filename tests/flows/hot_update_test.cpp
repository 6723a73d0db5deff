/*
 * Runs the start of the game against a local web server that offers version 2 of the login scene
 * with a changed caption. Each launch writes a manifest to the writable path, restarts the game
 * and serves requests until the login screen appears. The caption then tells which scene was
 * loaded, and the recorded requests tell what was downloaded.
 */
#include "platform/services/services.h"
#include "support/flow.h"
#include "support/publisher.h"

namespace {

constexpr auto kLoginScene = "res/LayerLogin.csb";

class HotUpdate : public Flow {
protected:
    // Publishes a login screen with another caption.
    HotUpdate() {
        constexpr std::string_view kCaption = "Chơi ngay";
        scene = platform::Json::ParseFile(Services().files.Resolve(kLoginScene)).value().Dump();
        scene.replace(scene.find(kCaption), kCaption.size(), "Vào chơi");
        web.Publish("2", {{kLoginScene, scene}});
    }

    // Returns the caption, once the login screen is there.
    std::string Launch(const std::string& localManifest) {
        // The packaged resources are shared by all tests, so it goes where it is found just as well.
        platform::WriteFileAtomically(Services().files.WritablePath() + "Resources/res/project.manifest",
                                      localManifest);
        Relaunch();
        EXPECT_TRUE(AwaitNetwork([this] {
            web.Poll();
            return IsShown("ButtonPlayNow");
        }));
        return TextOf("ButtonPlayNow");
    }
    std::string Launch() { return Launch(web.ManifestOf("1")); }

    Publisher web;
    std::string scene;
};

TEST_F(HotUpdate, TheFirstScreenIsAlreadyTheNewOne) {
    EXPECT_EQ(Launch(), "Vào chơi");
    // Drops the first launch's requests, so that the second launch shows only its own: the
    // manifest and no scene, which is already there.
    web.TakeRequests();
    EXPECT_EQ(Launch(), "Vào chơi");
    EXPECT_THAT(web.TakeRequests(), testing::ElementsAre("/manifest"));
}

TEST_F(HotUpdate, TheGameStartsWithoutAUsableManifest) {
    // The temporary publisher is destroyed at the end of this statement, so the manifest points to
    // a server that no longer answers.
    const std::string ofAServerThatIsGone = Publisher().ManifestOf("1");
    EXPECT_EQ(Launch(ofAServerThatIsGone), "Chơi ngay");
    web.Serve("/manifest", "{");
    EXPECT_EQ(Launch(), "Chơi ngay");
}

TEST_F(HotUpdate, TheFifthFailureStartsTheGameAsItWas) {
    // The blanks have the scene's exact length, so the size alone cannot give the bad download
    // away.
    web.Serve("/res/LayerLogin.csb", std::string(scene.size(), ' '));
    EXPECT_EQ(Launch(), "Chơi ngay");
    EXPECT_THAT(web.TakeRequests(), testing::Contains("/res/LayerLogin.csb").Times(5));
}

}  // namespace
