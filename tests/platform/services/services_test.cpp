/*
 * Tests the services a game gets from its platform: resource files, sound, settings, the native
 * bridge and the plug-ins for login and purchases. The fixture owns a temporary folder with a
 * packaged and a writable part, and starting the services again over that folder plays the part of
 * another launch. Whatever should persist is therefore checked through a second start. Sounds and
 * links are recorded in headless mode, and the tests take the records out and compare them.
 */
#include "platform/services/services.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServicesTest : public testing::Test {
protected:
    Services Start() const {
        return Services(
            {.packagedRoot = folder_ / "app", .writablePath = folder_ / "home", .headless = true});
    }

    // Gives back the full path, in the form that Resolve is expected to return.
    std::string Write(const std::string& name, std::string_view contents = "") const {
        EXPECT_TRUE(WriteFileAtomically(folder_ / name, contents));
        return folder_ / name;
    }

    TempFolder folder_;
};

TEST_F(ServicesTest, DownloadedResourcesWinUnderBothSpellings) {
    Services services = Start();
    const std::string packaged = Write("app/res/art/card.png");
    EXPECT_EQ(services.files.Resolve("art/card.png"), packaged);

    const std::string downloaded = Write("home/Resources/res/art/card.png");
    // Resolved names are remembered, so a file that arrives later needs this before it can win
    // over the packaged one.
    services.files.ForgetResolved();
    EXPECT_EQ(services.files.Resolve("art/card.png"), downloaded);
    EXPECT_EQ(services.files.Resolve("res/art/card.png"), downloaded);
}

TEST_F(ServicesTest, NamesCannotLeaveTheResourceFolders) {
    Services services = Start();
    Write("app/res/art/card.png");
    // The file exists, so an empty answer below means a refusal and not just a failed search.
    const std::string outside = Write("app/private");
    // Besides climbing out and an absolute path, this tries a folder, an empty name and a zero
    // byte. The 14 counts the 12 characters of the real file's name, the zero and the "x". Cut off
    // at the zero, the name would match that file.
    for (const std::string& name : std::vector<std::string>{"../private",
                                                            "res/../private",
                                                            "art/../../private",
                                                            outside,
                                                            "art",
                                                            "",
                                                            {"art/card.png\0x", 14}}) {
        EXPECT_EQ(services.files.Resolve(name), "") << name;
    }
}

TEST_F(ServicesTest, SilentSoundsAreRecordedAndMissingOnesReportedOnce) {
    Services services = Start();
    Write("app/res/click.mp3");
    EXPECT_GE(services.audio.PlayEffect("click.mp3"), 0);
    EXPECT_EQ(services.audio.PlayEffect("lost.mp3"), Audio::kNoEffect);
    services.audio.PlayMusic("lost.mp3");
    // Requests are recorded whether or not the file exists, and taking them empties the record.
    EXPECT_THAT(services.TakeSounds(), ElementsAre("click.mp3", "lost.mp3", "lost.mp3"));
    EXPECT_THAT(services.TakeSounds(), IsEmpty());
    EXPECT_THAT(services.files.Missing(), ElementsAre("lost.mp3"));
}

TEST_F(ServicesTest, NeitherALackOfDeviceNorABrokenSoundStopsTheGame) {
    Write("app/res/broken.mp3", "no sound");
    // SDL knows no driver called "none", so no device opens. Its "dummy" driver does open, which
    // lets the broken file get as far as being played.
    for (const auto& [driver, complaint] : {std::pair{"none", "No sound device"}, {"dummy", "Cannot play"}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        testing::internal::CaptureStderr();
        {
            Files files(folder_ / "app", folder_ / "home");
            // Built directly because the headless services of the fixture stay silent and would
            // not reach SDL's device.
            Audio audio(files, /*silent=*/false);
            audio.PlayEffect("broken.mp3");
            audio.PlayMusic("broken.mp3");
            audio.StopMusic();
        }
        // Read after the block, so that complaints made while the audio shuts down are captured
        // too.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(complaint));
    }
}

TEST_F(ServicesTest, SettingsOutliveTheRun) {
    {
        Services first = Start();
        first.store.SetBool("SoundOff", true);
        // The quotes have to survive being escaped in the file and read back.
        first.store.SetString("UserName", "Lan \"Anh\"");
        first.store.SetString("Old", "x");
        first.store.Remove("Old");
    }
    // Starts only after the first has been destroyed, so the values come from the disk.
    const Services second = Start();
    EXPECT_TRUE(second.store.GetBool("SoundOff"));
    EXPECT_EQ(second.store.GetString("UserName"), "Lan \"Anh\"");
    EXPECT_EQ(second.store.GetString("Old", "gone"), "gone");
}

TEST_F(ServicesTest, DamagedSettingsGiveTheDefaultsAndCanBeSavedAgain) {
    // An empty file, one cut short, a root that is no object and a value of the wrong type.
    for (const char* damaged : {"", R"({"SoundOff": tr)", "[true]", R"({"SoundOff": "yes"})"}) {
        Write("home/settings.json", damaged);
        EXPECT_FALSE(Start().store.GetBool("SoundOff")) << damaged;
        // Each call starts new services, so the value read next was written over the damaged file.
        Start().store.SetBool("SoundOff", true);
        EXPECT_TRUE(Start().store.GetBool("SoundOff")) << damaged;
    }
}

TEST_F(ServicesTest, TheDeviceKeepsItsId) {
    std::vector<std::string> ids;
    for (int run = 0; run < 2; ++run) {
        Services services = Start();
        services.bridge.AddCallback("OnNativeGetDeviceInfo", [&](const Json& info) {
            ids.push_back(info["DeviceId"].AsString());
            EXPECT_NE(info["DeviceName"].AsString(), "");
        });
        services.bridge.Send("NativeGetDeviceInfo", Json::Object({{"id", ""}}));
        // The answer has to arrive by the end of this poll, as the services end with the round.
        services.Poll();
    }
    // The second id is left open here and compared with the first below.
    ASSERT_THAT(ids, ElementsAre(testing::Not(IsEmpty()), _));
    EXPECT_EQ(ids[0], ids[1]);
}

TEST_F(ServicesTest, LinksAreEncodedAndOnlyWebPagesOpenAsSuch) {
    Services services = Start();
    for (const char* refused :
         {"file:///etc/passwd", "--help", "javascript:x", " http://a", "https://", ""}) {
        // None of these may leave an intent, since the list below holds just the three calls that
        // follow.
        services.bridge.JumpTo(refused);
    }
    // The scheme may be in capitals. The space becomes %20, while the %20 already there is kept
    // and not turned into %2520.
    services.bridge.JumpTo("HTTPS://a.example/sự kiện?x=1%20&y=`z`");
    services.bridge.Call("+84 19;00");
    // The recipient's own question mark is encoded, so the body begins at the real one, and "&"
    // and "=" can't split the text into further parameters.
    services.bridge.ComposeMessage("80?98", "NAP a&b=c");
    EXPECT_THAT(services.TakeIntents(),
                ElementsAre("HTTPS://a.example/s%E1%BB%B1%20ki%E1%BB%87n?x=1%20&y=%60z%60",
                            "tel:+84%2019%3B00", "sms:80%3F98?body=NAP%20a%26b%3Dc"));
}

// Takes both roles, so that one strict mock sees whatever either plug-in reports.
struct MockListener : FacebookListener, PurchaseListener {
    MOCK_METHOD(void, onLogin, (bool, const std::string&), (override));
    MOCK_METHOD(void, onInitialized, (bool), (override));
    MOCK_METHOD(void, onSuccess, (const std::string&), (override));
    MOCK_METHOD(void, onFailure, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, onCanceled, (const std::string&), (override));
};

TEST(DesktopPlugIns, NeverMakeUpASuccess) {
    MainQueue queue;
    // A strict mock fails on any call without an expectation, so an invented onSuccess would be
    // caught.
    testing::StrictMock<MockListener> listener;
    for (const std::string token : {"", "token"}) {
        const auto facebook = MakeDesktopFacebook(queue, token);
        facebook->SetListener(&listener);
        EXPECT_FALSE(facebook->IsLoggedIn());
        // Set before the login. With an empty token the answer is false, with a token true.
        EXPECT_CALL(listener, onLogin(!token.empty(), _));
        facebook->Login({"email"});
        queue.Run();
        EXPECT_EQ(facebook->AccessToken(), token);
    }

    const auto purchases = MakeDesktopPurchases(queue);
    purchases->SetListener(&listener);
    EXPECT_CALL(listener, onInitialized(false));
    // Without a store the purchase still gets an answer, a failure that carries its product id.
    EXPECT_CALL(listener, onFailure("IAP1", _));
    purchases->Init();
    purchases->Purchase("IAP1");
    queue.Run();
}

}  // namespace
}  // namespace platform
