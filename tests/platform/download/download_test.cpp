/*
 * Runs the HTTP client and the asset manager against a local Publisher, with one temporary folder
 * as the installed package and another as the home that receives the downloads. Callbacks arrive
 * only while Await polls, on the thread of the test. An update test publishes a version, runs the
 * manager to its final event and then compares the events, the requests and the files that a
 * lookup finds. Each run builds the services and the manager anew while the folders stay, so a
 * test can leave an interrupted state on disk and see what the next start makes of it.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/download/asset_manager.h"
#include "platform/services/services.h"
#include "support/publisher.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Clock = std::chrono::steady_clock;
using Error = HttpResponse::Error;
using enum UpdateEvent;

class Download : public testing::Test {
protected:
    Download() { Restart(); }

    void Restart() {
        // The manager was built on the services, so it goes first. The old services are gone
        // before new ones open the same folders.
        manager.reset();
        services.reset();
        services = std::make_unique<Services>(ServiceOptions{package.Path(), home.Path(), true});
    }

    void Await(const std::function<bool()>& condition) {
        // The condition is tested before the first poll, so one that already holds returns at
        // once. After 60 seconds the exception fails the test instead of letting it hang.
        for (const auto deadline = Clock::now() + 60s; !condition(); std::this_thread::sleep_for(1ms)) {
            if (Clock::now() > deadline) throw std::runtime_error("waited in vain");
            web.Poll();
            services->Poll();
        }
    }

    // Members are destroyed from last to first: the manager, the services, the server and only
    // then the folders that they work in.
    TempFolder package;
    TempFolder home;
    Publisher web;
    std::unique_ptr<Services> services;
    std::optional<AssetManager> manager;
};

TEST_F(Download, EveryRequestIsAnsweredOnceOnTheMainThread) {
    // The file exists, so a failure to fetch it cannot come from its absence.
    WriteFileAtomically(home / "private", "mine");
    HttpServer other;
    web.Serve("/fits", "0123456789");
    web.Serve("/large", "0123456789+");
    web.Serve("/moved", "", 302, "Location: /fits\r\n");
    web.Serve("/loop", "", 302, "Location: /loop\r\n");
    web.Serve("/to-file", "", 302, "Location: file://" + home / "private" + "\r\n");
    // Dropping the four letters of "http" leaves "://" and the address, so the redirect leads to a
    // port where a server does listen.
    web.Serve("/to-ftp", "", 302, "Location: ftp" + other.Url("/").substr(4) + "\r\n");
    web.Hold("/silent");
    // The size limit given to Get is 10 bytes: the ten of /fits pass, the eleven of /large do not.
    // An absent page still counts as an answer, with kNone and a body, though IsOk is false for
    // it.
    const std::tuple<std::string, Error, std::string> cases[] = {
        {web.Url("/silent"), Error::kTimedOut, ""},
        {web.Url("/fits"), Error::kNone, "0123456789"},
        {web.Url("/moved"), Error::kNone, "0123456789"},
        {web.Url("/absent"), Error::kNone, "Not found"},
        {web.Url("/large"), Error::kTooLarge, ""},
        {web.Url("/loop"), Error::kFailed, ""},
        {web.Url("/to-file"), Error::kFailed, ""},
        {web.Url("/to-ftp"), Error::kFailed, ""},
        {"file://" + home / "private", Error::kFailed, ""},
        {"http://127.0.0.1:1/", Error::kFailed, ""},
        {"word", Error::kFailed, ""},
    };
    // A multimap keeps a second answer to the same address, which the count of 1 further down
    // would then reveal.
    std::multimap<std::string, HttpResponse> answers;
    for (const auto& each : cases) {
        const std::string& url = std::get<0>(each);
        // Only the silent address gets a short timeout. The 30 seconds of the others stay below
        // the 60 that Await allows, so a slow request is answered before the wait is given up.
        services->http.Get({url, 10, url.ends_with("silent") ? 300ms : 30s},
                           [&answers, url, thread = std::this_thread::get_id()](HttpResponse response) {
                               EXPECT_EQ(std::this_thread::get_id(), thread);
                               answers.emplace(url, std::move(response));
                           });
    }
    Await([&] { return answers.size() >= std::size(cases); });
    for (const auto& [url, error, body] : cases) {
        ASSERT_EQ(answers.count(url), 1) << url;
        const HttpResponse& answer = answers.find(url)->second;
        EXPECT_EQ(std::tie(answer.error, answer.body), std::tie(error, body)) << url;
        EXPECT_EQ(answer.IsOk(), body == "0123456789") << url;
    }
}

TEST_F(Download, ShuttingDownDoesNotWaitForASilentServer) {
    web.Hold("/silent");
    services->http.Get({web.Url("/silent"), 10, 60s}, [](const HttpResponse&) { ADD_FAILURE(); });
    // The request must have reached the server before the shutdown, or there would be no open
    // connection to abandon.
    Await([&] { return web.WasAskedFor("/silent"); });
    const auto start = Clock::now();
    services.reset();
    // Far less than the request's own timeout of 60 seconds, so waiting for that would fail here.
    // The callback must not run during the shutdown either.
    EXPECT_LT(Clock::now() - start, 3s);
}

class Update : public Download {
protected:
    // The base class has already started the services on an empty package. That does no harm, as
    // Start builds them again before any update.
    Update() {
        for (const auto& [path, text] : first) WriteFileAtomically(package / path, text);
        WriteFileAtomically(package / "res/project.manifest", web.ManifestOf("1", first));
    }

    void Start() {
        Restart();
        events.clear();
        // Throws away the requests of earlier runs, so that a test which asks afterwards sees
        // those of the latest run alone.
        web.TakeRequests();
        Text("a");  // an answer that is remembered must not hide the download
        manager.emplace(*services, "project.manifest", home / "Resources/");
        manager->Update([this](UpdateEvent event) { events.push_back(event); });
    }

    UpdateEvent RunToEnd() {
        Start();
        // This relies on the order of UpdateEvent: the values before kNewVersionFound end a run,
        // and the rest are steps on the way.
        Await([this] { return !events.empty() && events.back() < kNewVersionFound; });
        return events.back();
    }

    // Goes through the lookup that the services offer, so it shows which copy is in use, the
    // downloaded or the packaged one. A missing file reads "none", an empty one "".
    std::string Text(const char* name) { return ReadFile(services->files.Resolve(name)).value_or("none"); }

    // Everything under a folder of the home, folders ending in a slash.
    std::vector<std::string> Listing(const std::string& folder) const {
        namespace fs = std::filesystem;
        const fs::path root = home / folder;
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            found.push_back(entry.path().lexically_relative(root).generic_string() +
                            (entry.is_directory() ? "/" : ""));
        }
        std::ranges::sort(found);
        return found;
    }

    // Version 2 is recorded. Then a kill comes while version 3 moves into place: the file that it no longer
    // lists has been taken away, some of its own are in place, and the others still wait.
    void KillWhileInstallingVersion3() {
        web.Publish("2", two);
        ASSERT_EQ(RunToEnd(), kUpdateFinished);
        // Now e2 waits instead of being lost, and a3 waits while a2 is still in place; b3 and d3
        // have already arrived. Version 2 can thus be restored, and version 3 completed, from what
        // is on disk.
        std::filesystem::remove(home / "Resources/res/e");
        WriteFileAtomically(home / "Resources/waiting/res/e", "e2");
        WriteFileAtomically(home / "Resources/waiting/res/a", "a3");
        WriteFileAtomically(home / "Resources/res/b", "b3");
        WriteFileAtomically(home / "Resources/res/new/d", "d3");
    }
    // The order is a, b, new/d, e: "a2b1nonee2" means a2, the packaged b1, no new/d, and e2.
    std::string Versions() { return Text("a") + Text("b") + Text("new/d") + Text("e"); }

    // Writes the file as a program would that is killed halfway through.
    static void WriteAndBeKilled(const std::string& path) {
        // The limits are set in the child alone, so the test itself can go on writing files of any
        // size.
        const pid_t child = fork();
        if (child == 0) {
            const rlimit noCore{0, 0};
            const rlimit fourBytes{4, 4};
            setrlimit(RLIMIT_CORE, &noCore);
            // A write beyond four bytes raises SIGXFSZ, which ends the process by default. The
            // child therefore dies inside WriteFileAtomically, before it can tidy up.
            setrlimit(RLIMIT_FSIZE, &fourBytes);
            WriteFileAtomically(path, "more than four bytes");
            // Reached only if the limit did not strike; the exit is then a normal one, and the
            // check of the signal below fails. _exit also keeps the child from running the exit
            // handlers of the test program.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    }

    const Publisher::Contents first{{"res/a", "a1"}, {"res/b", "b1"}};
    // The text of res/b is the same as in the first version, so an update has no reason to fetch
    // it.
    const Publisher::Contents second{{"res/a", "a2"}, {"res/b", "b1"}, {"res/new/c", "c2"}};
    const Publisher::Contents two{{"res/a", "a2"}, {"res/e", "e2"}};
    std::vector<UpdateEvent> events;
};

TEST_F(Update, FetchesOnlyWhatChangedAndOnlyOnce) {
    web.Publish("1", first);
    EXPECT_EQ(RunToEnd(), kAlreadyUpToDate);

    web.Publish("2", second);
    RunToEnd();
    EXPECT_THAT(events, ElementsAre(kNewVersionFound, kAssetUpdated, kProgress, kAssetUpdated, kProgress,
                                    kUpdateFinished));
    EXPECT_THAT(web.TakeRequests(), UnorderedElementsAre("/manifest", "/res/a", "/res/new/c"));
    // "a" and "res/a" lead to the same file, hence a2 twice.
    EXPECT_EQ(Text("a") + Text("res/a") + Text("b") + Text("new/c"), "a2a2b1c2");
    EXPECT_EQ(RunToEnd(), kAlreadyUpToDate);

    // This version lists neither res/a nor res/new/c: the first falls back to the packaged a1, the
    // second is gone. The empty file adds nothing to the text, which gives "a1", "none", "d3" and
    // "".
    web.Publish("3", {{"res/d #é", "d3"}, {"res/empty", ""}});
    web.Serve("/res/d%20%23%C3%A9", "d3");
    EXPECT_EQ(RunToEnd(), kUpdateFinished);
    EXPECT_EQ(Text("a") + Text("new/c") + Text("d #é") + Text("empty"), "a1noned3");
}

TEST_F(Update, NeedsALocalManifestAndAPublishedOne) {
    EXPECT_EQ(RunToEnd(), kManifestDownloadFailed);
    std::filesystem::remove(package / "res/project.manifest");
    EXPECT_EQ(RunToEnd(), kNoLocalManifest);
    // Start emptied the list, so this speaks of the second run only: without a local manifest not
    // even the published one is asked for.
    EXPECT_THAT(web.TakeRequests(), IsEmpty());
}

TEST_F(Update, RefusesAMalformedManifestAndAnEscapingPath) {
    // Each text differs from a valid manifest in one place. If the searched words are not found,
    // replace throws, so a change of the format cannot quietly turn these cases into valid ones.
    const auto changed = [this](std::string_view from, std::string_view to) {
        std::string text = web.ManifestOf("2", second);
        return text.replace(text.find(from), from.size(), to);
    };
    const std::string manifests[] = {
        "<html>",
        "[]",
        changed("\"files\"", "\"other\""),
        changed("\"size\":2", "\"size\":-2"),
        changed("\"size\":2", "\"size\":1e12"),
        changed("\"sha256\":\"", "\"sha256\":\"0"),
        changed("res/a", home / "a"),
        changed("res/a", "../a"),
        changed("res/a", "res/../../a"),
        changed("res/a", "project.manifest"),
    };
    for (const std::string& manifest : manifests) {
        web.Serve("/manifest", manifest);
        EXPECT_EQ(RunToEnd(), kManifestParseFailed) << manifest;
    }
    // Seen from Resources, all three escaping paths lead to the same home / "a". The other folder
    // must not even have been created.
    EXPECT_FALSE(std::filesystem::exists(home / "a") || std::filesystem::exists(home / "Resources"));
}

TEST_F(Update, OneBadFileKeepsTheWholeOldVersion) {
    web.Publish("2", second);
    // As long as the real "c2", so the size alone cannot give it away; the hash has to.
    web.Serve("/res/new/c", "c?");
    EXPECT_EQ(RunToEnd(), kUpdateFailed);
    EXPECT_EQ(Text("a") + Text("new/c"), "a1none");

    web.Serve("/res/new/c", "c2", 200, "Content-Encoding: gzip\r\n");
    RunToEnd();
    // There is no kAssetUpdated, because res/a was kept from the failed run before and is not
    // fetched again.
    EXPECT_THAT(events,
                ElementsAre(kNewVersionFound, kDecompressionFailed, kAssetFailed, kProgress, kUpdateFailed));
}

TEST_F(Update, CutOffWhileDownloadingItGoesOnAtTheNextStart) {
    web.Publish("2", second);
    web.Hold("/res/new/c");
    Start();
    // At this point res/a has arrived and res/new/c is under way, so the restart in the next run
    // cuts off a download in progress.
    Await([this] { return std::ranges::count(events, kAssetUpdated) == 1 && web.WasAskedFor("/res/new/c"); });

    web.Publish("2", second);
    EXPECT_EQ(RunToEnd(), kUpdateFinished);
    EXPECT_THAT(web.TakeRequests(), ElementsAre("/manifest", "/res/new/c"));
    EXPECT_EQ(Text("a") + Text("new/c"), "a2c2");
}

TEST_F(Update, CutOffWhileInstallingItEndsOnWhateverIsPublishedThen) {
    for (const bool withdrawn : {true, false}) {
        // A folder in the place of a file stops the installation halfway.
        std::filesystem::create_directories(home / "Resources/res/new/c");
        web.Publish("2", second);
        EXPECT_EQ(RunToEnd(), kUpdateFailed);
        ASSERT_EQ(Text("new/c"), "none");

        std::filesystem::remove(home / "Resources/res/new/c");
        if (withdrawn) web.Publish("1", first);
        // Even when version 1 is published again, the run ends with kUpdateFinished and not
        // kAlreadyUpToDate, since there are half-installed files to take back.
        EXPECT_EQ(RunToEnd(), kUpdateFinished);
        EXPECT_EQ(Text("a") + Text("new/c"), withdrawn ? "a1none" : "a2c2");
    }
}

TEST_F(Update, AWithdrawnUpdateThatWasCutOffWhileInstallingLeavesNothingBehind) {
    // The local manifest may also lie among the downloads, and stays there.
    std::filesystem::remove(package / "res/project.manifest");
    WriteFileAtomically(home / "Resources/res/project.manifest", web.ManifestOf("1", first));
    KillWhileInstallingVersion3();

    web.Publish("2", two);
    EXPECT_EQ(RunToEnd(), kUpdateFinished);
    // Version 2 is whole again without any file being fetched: e2 came back from the waiting
    // folder.
    EXPECT_THAT(web.TakeRequests(), ElementsAre("/manifest"));
    EXPECT_EQ(Versions(), "a2b1nonee2");
    EXPECT_THAT(Listing("Resources"),
                ElementsAre("project.manifest", "res/", "res/a", "res/e", "res/project.manifest"));
    EXPECT_EQ(RunToEnd(), kAlreadyUpToDate);
}

TEST_F(Update, AfterAKillOnlyTheRecordedFilesAreInUseYetNothingArrivesTwice) {
    KillWhileInstallingVersion3();

    web.Serve("/manifest", "", 503);
    EXPECT_EQ(RunToEnd(), kManifestDownloadFailed);
    EXPECT_EQ(Versions(), "a2b1nonee2");
    // With no published manifest to follow, the recorded version decides: b3 and d3 are taken out
    // of use again, and e2 returns.
    EXPECT_THAT(Listing("Resources/res"), ElementsAre("a", "e"));

    web.Publish("3", {{"res/a", "a3"}, {"res/b", "b3"}, {"res/new/d", "d3"}});
    EXPECT_EQ(RunToEnd(), kUpdateFinished);
    // The files a3, b3 and d3 are all on disk since the kill, so the manifest is the only request.
    EXPECT_THAT(web.TakeRequests(), ElementsAre("/manifest"));
    EXPECT_EQ(Versions(), "a3b3d3none");
}

TEST_F(Update, DraftsThatAKillCutOffAreRemovedAtTheNextStart) {
    web.Publish("2", second);
    ASSERT_EQ(RunToEnd(), kUpdateFinished);
    WriteAndBeKilled(home / "Resources/waiting/res/a");
    WriteAndBeKilled(home / "Resources/project.manifest");
    // As earlier builds named the draft.
    WriteFileAtomically(home / "Resources/project.manifest.Ab12Cd", "{");

    web.Serve("/manifest", "", 503);
    EXPECT_EQ(RunToEnd(), kManifestDownloadFailed);
    // The drafts are gone although the manifest could not be fetched. The recorded manifest is
    // still there, as the killed write had touched only its draft.
    EXPECT_THAT(Listing("Resources"), ElementsAre("project.manifest", "res/", "res/a", "res/new/",
                                                  "res/new/c", "waiting/", "waiting/res/"));
    EXPECT_EQ(Text("a") + Text("new/c"), "a2c2");
}

}  // namespace
}  // namespace platform
