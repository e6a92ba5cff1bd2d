// mission-host: runs a mission plug-in without the game. `describe` shows the mission-spec record
// and the map text; `play` sets up a battle (from a scenario file, or the default random battle),
// plays it on a virtual clock and writes the transcript, then a short table of the results. Exit
// status: 0 every battle ended with every human team reported, 1 a battle did not end, 2 bad usage,
// a plug-in that fails, a scripted answer the host refused (or, with --strict, never used), or
// output (the host's, or a file of the plug-in's) that could not be written whole.
#include "Battle.h"
#include "GameFolder.h"
#include "PluginLookup.h"
#include "Scenario.h"
#include "Session.h"
#include "SpecView.h"
#include "Summary.h"
#include "WorkDirectory.h"

#include "Spec/MissionSpec.h"
#include "platform/WorkingFile.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace nHost;
namespace fs = std::filesystem;

constexpr int kExitEnded = 0;
constexpr int kExitNotEnded = 1;
constexpr int kExitUsage = 2;
// Map text lines read at most by `describe` (the text ends with a null line).
constexpr int kMaxMapTextLines = 100000;

const char* const kUsage =
    "usage:\n"
    "  mission-host describe [<plugin>] [--scripts DIR]\n"
    "  mission-host play [<plugin>] [--scenario FILE] [--seed N] [--map N] [--battles N] [--json]\n"
    "                    [--out FILE] [--quiet] [--strict] [--workdir DIR] [--scripts DIR]\n"
    "  mission-host list [--scripts DIR]\n"
    "A plug-in is a path or a deliverable name (found in the build's scripts folder); without one,\n"
    "the first deliverable built (else the sample mission) is used. Each option is given once.\n";

struct tOptions {
    std::string fCommand;
    std::string fPlugin;
    std::string fScenario;
    std::optional<std::uint32_t> fSeed;
    std::optional<std::int32_t> fMap;
    std::optional<std::int32_t> fBattles;
    bool fJson = false;
    bool fQuiet = false;
    bool fStrict = false;
    std::string fOut;
    std::string fWorkDir;
    std::string fScripts;
};

int mUsage(const std::string& message)
{
    std::cerr << "mission-host: " << message << "\n" << kUsage;
    return kExitUsage;
}

bool mParseNumber(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty() || text.size() > 12) {
        return false;
    }
    std::size_t used = 0;
    try {
        value = std::stoll(text, &used, 10);
    } catch (...) {
        return false;
    }
    return used == text.size() && value >= low && value <= high;
}

// Reads the command line; an empty string on success, else what is wrong.
std::string mParseOptions(int argc, char** argv, tOptions& options)
{
    if (argc < 2) {
        return "no command given";
    }
    options.fCommand = argv[1];
    if (options.fCommand != "describe" && options.fCommand != "play" && options.fCommand != "list") {
        return "unknown command '" + options.fCommand + "'";
    }
    std::set<std::string> given;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool play = options.fCommand == "play";
        if (argument.size() > 2 && argument.compare(0, 2, "--") == 0 && !given.insert(argument).second) {
            return argument + " is given twice";
        }
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) {
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        long long number = 0;
        if (argument == "--scripts") {
            if (!value(options.fScripts)) {
                return "--scripts needs a folder";
            }
        } else if (play && argument == "--scenario") {
            if (!value(options.fScenario)) {
                return "--scenario needs a file";
            }
        } else if (play && argument == "--seed") {
            if (!value(text) || !mParseNumber(text, 0, 4294967295LL, number)) {
                return "--seed needs a number from 0 to 4294967295";
            }
            options.fSeed = static_cast<std::uint32_t>(number);
        } else if (play && argument == "--map") {
            if (!value(text) || !mParseNumber(text, -1, 2147483647LL, number)) {
                return "--map needs a map variant number (0-based; -1 for none)";
            }
            options.fMap = static_cast<std::int32_t>(number);
        } else if (play && argument == "--battles") {
            if (!value(text) || !mParseNumber(text, 1, kMaxBattles, number)) {
                return "--battles needs a number from 1 to " + std::to_string(kMaxBattles);
            }
            options.fBattles = static_cast<std::int32_t>(number);
        } else if (play && argument == "--json") {
            options.fJson = true;
        } else if (play && argument == "--quiet") {
            options.fQuiet = true;
        } else if (play && argument == "--strict") {
            options.fStrict = true;
        } else if (play && argument == "--out") {
            if (!value(options.fOut)) {
                return "--out needs a file";
            }
        } else if (play && argument == "--workdir") {
            if (!value(options.fWorkDir)) {
                return "--workdir needs a folder";
            }
        } else if (!argument.empty() && argument[0] == '-') {
            return "unknown option '" + argument + "' for " + options.fCommand;
        } else if (options.fCommand != "list" && options.fPlugin.empty()) {
            options.fPlugin = argument;
        } else {
            return "unexpected argument '" + argument + "'";
        }
    }
    return "";
}

// Writes the text whole to the stream; false, with a message on stderr, when it could not.
bool mWriteAll(std::ostream& out, const std::string& text, const std::string& where)
{
    out << text;
    out.flush();
    if (!out) {
        std::cerr << "mission-host: cannot write " << where << " whole\n";
        return false;
    }
    return true;
}

// The plug-in's path made absolute, so that it still loads from the run folder.
bool mResolvePlugin(const tOptions& options, std::string& path)
{
    std::string error;
    if (!nPluginLookup::mFind(options.fPlugin, nPluginLookup::mScriptDir(options.fScripts), path, error)) {
        std::cerr << "mission-host: " << error << "\n";
        return false;
    }
    // The system's loader gives a file name without an extension one of its own (".so", ".dll"),
    // so such a file can never be the plug-in it names.
    if (!std::filesystem::path(path).has_extension()) {
        std::cerr << "mission-host: " << path
                  << " is not a plug-in (a plug-in file has an extension, such as .scr)\n";
        return false;
    }
    std::error_code code;
    const std::filesystem::path absolute = std::filesystem::absolute(path, code);
    if (!code) {
        path = absolute.string();
    }
    return true;
}

// True when the two paths name one existing file.
bool mSameFile(const std::string& a, const std::string& b)
{
    std::error_code code;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, code) && !code;
}

int mList(const tOptions& options)
{
    const std::string folder = nPluginLookup::mScriptDir(options.fScripts);
    std::error_code code;
    if (!std::filesystem::is_directory(folder, code)) {
        std::cerr << "mission-host: no plug-in folder " << folder << "\n";
        return kExitUsage;
    }
    std::string out;
    for (const std::string& name : nPluginLookup::mDeliverables(folder)) {
        const bool built =
            std::filesystem::is_regular_file(std::filesystem::path(folder) / (name + ".scr"), code);
        out += name + (built ? "" : " (not built)") + "\n";
    }
    if (out.empty()) {
        std::cerr << "mission-host: no list of deliverables beside " << folder << "\n";
        return kExitUsage;
    }
    return mWriteAll(std::cout, out, "the list") ? kExitEnded : kExitUsage;
}

int mDescribe(const tOptions& options)
{
    std::string path;
    if (!mResolvePlugin(options, path)) {
        return kExitUsage;
    }
    tWorkDirectory folder;
    std::string error;
    if (!folder.mEnter("", error)) {
        std::cerr << "mission-host: " << error << "\n";
        return kExitUsage;
    }
    tSession session;
    session.mTranscript().mDrop();  // the description is read from the record, not the transcript
    if (!session.mLoad(path)) {
        std::cerr << "mission-host: " << session.mError() << "\n";
        return kExitUsage;
    }
    tMissionSpec* spec = session.mMissionSpec(kInterfaceVersion);
    if (!spec) {
        std::cerr << "mission-host: " << path << " gives no mission-spec record for interface version 22\n";
        return kExitUsage;
    }
    std::ostringstream out;
    const char* title = session.mTitle();
    out << "plug-in " << std::filesystem::path(path).filename().string() << "\n";
    out << "title " << (title ? title : "(none)") << "\n";
    nSpecView::mWrite(out, *spec);
    out << "map text:\n";
    session.mRewindMapText();
    int lines = 0;
    while (const char* line = session.mNextMapTextLine()) {
        if (++lines > kMaxMapTextLines) {
            out << "  (more than " << kMaxMapTextLines << " lines; the rest is not shown)\n";
            break;
        }
        out << "  " << line << "\n";
    }
    session.mUnload();
    folder.mLeave(error);
    return mWriteAll(std::cout, out.str(), "the description") ? kExitEnded : kExitUsage;
}

void mAddOp(tSession& session, const std::string& name, std::vector<tField> fields)
{
    tEntry entry;
    entry.fTime = session.mNow();
    entry.fKind = eEntryKind::kOp;
    entry.fName = name;
    entry.fFields = std::move(fields);
    session.mTranscript().mAdd(std::move(entry));
}

// The --out file. A regular file (or a new one) is written as a temporary file beside it, renamed
// over it once the run is done, so that a run refused or failed on the way leaves an earlier file as
// it was; anything else (a device) is written directly.
class tOutFile {
public:
    tOutFile() = default;
    tOutFile(const tOutFile&) = delete;
    tOutFile& operator=(const tOutFile&) = delete;
    ~tOutFile()
    {
        fStream.close();
        if (!fTemporary.empty()) {
            std::error_code code;
            fs::remove(fTemporary, code);
            mForgetAtDeath(fTemporary);
        }
    }

    bool mOpen(const std::string& path)
    {
        fPath = path;
        std::error_code code;
        fAbsolute = fs::absolute(path, code).string();
        const fs::file_status status = fs::status(path, code);
        std::string target = path;
        if (!fs::exists(status) || fs::is_regular_file(status)) {
            fTemporary = mTemporaryBeside(fAbsolute);
            target = fTemporary;
            mRemoveAtDeath(fTemporary);
        }
        fStream.open(target, std::ios::binary | std::ios::trunc);
        return static_cast<bool>(fStream);
    }
    std::ostream& mStream() { return fStream; }

    // Closes the file and puts it in place; false with a reason when it is not whole.
    bool mCommit(std::string& error)
    {
        fStream.close();
        if (!fStream) {
            error = "cannot write the transcript to " + fPath + " whole";
            return false;
        }
        if (fTemporary.empty()) {
            return true;
        }
        std::error_code code;
        fs::rename(fTemporary, fAbsolute, code);
        if (code) {
            error = "cannot write the transcript to " + fPath + ": " + code.message();
            return false;
        }
        mForgetAtDeath(fTemporary);
        fTemporary.clear();
        return true;
    }

private:
    std::string fPath;       // as given, for messages
    std::string fAbsolute;   // the same, whatever the current folder is when the run ends
    std::string fTemporary;  // empty: the file is written directly
    std::ofstream fStream;
};

int mPlay(const tOptions& options)
{
    // Everything that can be wrong with the input is found before the plug-in runs.
    tScenario scenario;
    if (!options.fScenario.empty()) {
        tScenarioError error;
        if (!mLoadScenario(options.fScenario, scenario, error)) {
            std::cerr << "mission-host: " << error.mText() << "\n";
            return kExitUsage;
        }
    }
    std::string path;
    if (!mResolvePlugin(options, path)) {
        return kExitUsage;
    }
    // Without a scenario, the plug-in's own default battle beside it, else the host's.
    if (options.fScenario.empty()) {
        tScenarioError error;
        if (!mLoadDefaultBattle(path, scenario, error)) {
            std::cerr << "mission-host: " << error.mText() << "\n";
            return kExitUsage;
        }
    }
    if (mSameFile(options.fOut, options.fScenario) || mSameFile(options.fOut, path)) {
        return mUsage("--out names an input of the run (" + options.fOut + ")");
    }
    // The kept folder's files are the run's records, which the copy-back at the end would replace.
    if (!options.fOut.empty() && !options.fWorkDir.empty() &&
        mIsInsideFolder(options.fOut, options.fWorkDir)) {
        return mUsage("--out names a file inside the --workdir folder (" + options.fOut + ")");
    }
    tOutFile outFile;
    if (!options.fOut.empty() && !outFile.mOpen(options.fOut)) {
        std::cerr << "mission-host: cannot write " << options.fOut << "\n";
        return kExitUsage;
    }
    const std::uint32_t seed = options.fSeed ? *options.fSeed : scenario.fSeed.value_or(1);
    const std::int32_t battles = options.fBattles ? *options.fBattles : scenario.fBattles.value_or(1);

    tWorkDirectory folder;
    folder.mOnWait([](const std::string& kept) {
        std::cerr << "mission-host: another run uses " << kept << "; waiting for it to end\n";
    });
    std::string error;
    if (!folder.mEnter(options.fWorkDir, error)) {
        std::cerr << "mission-host: " << error << "\n";
        return kExitUsage;
    }
    tRegistryPatch registry;
    if (!mLayScenario(scenario, folder, registry, error)) {
        std::cerr << "mission-host: " << error << "\n";
        return kExitUsage;
    }
    // The files a plug-in could not write whole are listed in a file of the host's in the scratch
    // folder, never reported or copied back.
    const nPlatform::tUnwrittenFiles unwritten(
        (fs::path(folder.mScratch()) / (std::string(kHostFilePrefix) + "-unwritten.txt")).string());
    tSession session;
    // The transcript goes out as it comes; with --quiet and no --out nobody reads it, so none is made.
    if (!options.fOut.empty()) {
        session.mTranscript().mStreamTo(outFile.mStream(), options.fJson);
    } else if (!options.fQuiet) {
        session.mTranscript().mStreamTo(std::cout, options.fJson);
    } else {
        session.mTranscript().mDrop();
    }
    mAddOp(session, "play",
           {mTextField("plugin", fs::path(path).filename().string()),
            mTextField("scenario", scenario.fFile.empty() ? std::string() : fs::path(scenario.fFile).filename().string()),
            mNumberField("seed", seed)});
    if (!session.mLoad(path)) {
        std::cerr << "mission-host: " << session.mError() << "\n";
        return kExitUsage;
    }
    tRunSummary summary;
    bool allEnded = true;
    for (std::int32_t number = 1; number <= battles; ++number) {
        if (battles > 1) {
            mAddOp(session, "battle", {mNumberField("number", number), mNumberField("of", battles)});
        }
        // Each battle after the first has a seed of its own, so that default battles differ.
        tBattle battle(session, scenario, seed + static_cast<std::uint32_t>(number - 1), options.fMap,
                       number);
        const tBattle::eOutcome outcome = battle.mRun();
        if (outcome == tBattle::eOutcome::kFailed) {
            session.mUnload();
            std::cerr << "mission-host: " << battle.mError() << "\n";
            return kExitUsage;
        }
        if (number == battles) {
            // The plug-in's static destructors may still report; the last battle's summary follows.
            session.mUnload();
        }
        battle.mRecordResults();
        summary.fUnusedAnswers += battle.mRecordUnusedAnswers();
        tBattleSummary entry;
        entry.fNumber = number;
        entry.fEnded = outcome == tBattle::eOutcome::kEnded;
        entry.fEndReason = battle.mEndReason();
        entry.fTime = session.mNow();
        for (const tBattle::tTeamSummary& team : battle.mTeams()) {
            entry.fTeams.push_back({team.fTeam, team.fHuman, team.fOutcome});
        }
        summary.fBattles.push_back(entry);
        allEnded = allEnded && entry.fEnded;
    }
    registry.mRestore();
    // A run the host itself failed is no run: its files do not reach the kept folder.
    if (session.mHostFailure()[0] != '\0') {
        std::cerr << "mission-host: " << session.mHostFailure()
                  << "; the run failed, and the kept folder is left as it was\n";
        return kExitUsage;
    }
    summary.fErrors = session.mErrorCount();
    for (const tWrittenFile& file : folder.mWrittenFiles()) {
        if (session.mTranscript().mIsRecording()) {
            tEntry entry;
            entry.fTime = session.mNow();
            entry.fKind = eEntryKind::kFile;
            entry.fName = "written";
            entry.fFields = {mTextField("name", file.fName),
                             mNumberField("bytes", static_cast<std::int64_t>(file.fSize)),
                             mNumberField("existed", file.fExisted ? 1 : 0)};
            if (file.fComplete) {
                entry.fFields.push_back(mTextField("text", file.fText));
            }
            session.mTranscript().mAdd(std::move(entry));
        }
        summary.fFiles.emplace_back(file.fName, file.fSize);
    }
    // A record the plug-in could not write whole fails the run: nothing reaches the kept folder.
    bool written = true;
    for (const std::string& name : unwritten.mNames()) {
        std::cerr << "mission-host: the plug-in could not write " << name << " whole\n";
        written = false;
    }
    if (!written) {
        folder.mAbandon();
    } else if (!folder.mLeave(error)) {
        std::cerr << "mission-host: " << error << "\n";
        written = false;
    }

    if (!options.fOut.empty()) {
        if (!session.mTranscript().mFlush() || !outFile.mCommit(error)) {
            std::cerr << "mission-host: "
                      << (error.empty() ? "cannot write the transcript to " + options.fOut + " whole" : error)
                      << "\n";
            written = false;
        }
    } else if (!options.fQuiet && !session.mTranscript().mFlush()) {
        std::cerr << "mission-host: cannot write the transcript whole\n";
        written = false;
    }
    // The table goes where a person reads it; beside a JSON transcript on standard output it goes
    // to standard error, so that the output stays one JSON object per line.
    std::ostream& tableOut = options.fJson && options.fOut.empty() && !options.fQuiet ? std::cerr : std::cout;
    if (!options.fQuiet && &tableOut == &std::cout && options.fOut.empty()) {
        tableOut << "\n";
    }
    written = mWriteAll(tableOut, mSummaryTable(summary), "the summary table") && written;

    if (!written) {
        return kExitUsage;
    }
    if (summary.fErrors > 0) {
        std::cerr << "mission-host: " << summary.fErrors
                  << " scripted Random answer(s) outside their call's bounds were refused\n";
        return kExitUsage;
    }
    if (options.fStrict && summary.fUnusedAnswers > 0) {
        std::cerr << "mission-host: " << summary.fUnusedAnswers
                  << " scripted answer(s) never used (--strict)\n";
        return kExitUsage;
    }
    if (!allEnded) {
        std::cerr << "mission-host: a battle did not end by its time limit\n";
        return kExitNotEnded;
    }
    return kExitEnded;
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef SIGPIPE
    // The transcript goes out as the battle goes: a reader that stops early (a pipe closed) makes
    // the writes fail, reported at the end, instead of ending the run before it has cleaned up.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    tOptions options;
    const std::string problem = mParseOptions(argc, argv, options);
    if (!problem.empty()) {
        return mUsage(problem);
    }
    try {
        if (options.fCommand == "list") {
            return mList(options);
        }
        if (options.fCommand == "describe") {
            return mDescribe(options);
        }
        return mPlay(options);
    } catch (const std::bad_alloc&) {
        // The run is abandoned on the way out: nothing is copied back into a kept folder.
        std::cerr << "mission-host: the host ran out of memory; the run failed\n";
    } catch (const std::exception& failure) {
        std::cerr << "mission-host: the plug-in failed: " << failure.what() << "\n";
    } catch (...) {
        std::cerr << "mission-host: the plug-in failed with an exception\n";
    }
    return kExitUsage;
}
