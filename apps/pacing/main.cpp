// Plays a new player's restaurant headless for game days and prints, per store level, the game
// time and gold at which it was reached: the sample content's pacing.
//   kitchen-pacing [--days N] [--day-seconds S] [--until LEVEL] [--seed N] [--fps N] [--out FILE] [--log]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/pacing_play.h"

namespace {

// Rounds to the nearest second: 3725.6 becomes 3726 and prints as "1:02:06". Hours are not wrapped
// into days, so 90000 prints as "25:00:00". Expects a time that is not negative.
std::string Clock(double seconds) {
    const int s = static_cast<int>(seconds + 0.5);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    kitchen_test::PacingOptions o;
    uint32_t seed = 7;
    std::string out;
    bool log = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but stands last matches no branch that takes one, and so
        // ends in the usage message with status 2.
        const bool more = i + 1 < argc;
        // --fps is raised to at least 1, so "--fps 0" plays at one frame per second.
        if (a == "--days" && more) o.days = std::atoi(argv[++i]);
        else if (a == "--day-seconds" && more) o.daySeconds = std::atof(argv[++i]);
        else if (a == "--until" && more) o.untilLevel = std::atoi(argv[++i]);
        else if (a == "--seed" && more) seed = static_cast<uint32_t>(std::atoi(argv[++i]));
        else if (a == "--out" && more) out = argv[++i];
        else if (a == "--fps" && more) o.framesPerSecond = std::max(1, std::atoi(argv[++i]));
        else if (a == "--log") log = true;
        else {
            std::fprintf(stderr, "usage: %s [--days N] [--day-seconds S] [--until LEVEL] [--seed N] [--fps N] [--out FILE] [--log]\n", argv[0]);
            return 2;
        }
    }
    // The engine log stays off even with --log, which here only adds the list of the player's
    // choices to the output.
    engine::Debug::logEnabled = false;
    // The process id keeps runs that are going at the same time in separate folders.
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("kitchen-pacing-" + std::to_string(getpid()))).string();
    const kitchen_test::Pacing p = kitchen_test::PlayPacing(folder, seed, o);
    // A reason in `why` means the play failed: it goes to standard error, and neither the table
    // nor the --out file is written.
    if (!p.why.empty()) {
        std::fprintf(stderr, "%s\n", p.why.c_str());
        return 1;
    }
    // The report is built once in memory because the same text goes to standard output and, with
    // --out, into the file.
    std::ostringstream t;
    // The seconds between choices come from PacingOptions as it stands; no option of this tool
    // changes them.
    t << "Seed " << seed << ", " << o.days << " game days of " << o.daySeconds << " s, a choice every " << o.thinkSeconds
      << " s.\n\n";
    t << "| store level | game time | day | gold | environment | recipes | employees | groups gone | angry |\n";
    t << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const auto& r : p.reached)
        t << "| " << r.level << " | " << Clock(r.seconds) << " | " << r.day << " | " << r.gold << " | " << r.environment
          << " | " << r.recipe << " | " << r.employee << " | " << r.groups << " | " << r.angry << " |\n";
    // The closing state is kept apart from `reached`, whose rows show the state at each level
    // reached.
    const auto& e = p.end;
    t << "\nAt the end: store level " << e.level << ", environment " << e.environment << ", recipes " << e.recipe
      << ", employees " << e.employee << ".";
    t << "\nPlayed " << Clock(p.seconds) << "; gold at the end " << p.goldAtEnd << "; " << p.bought.size()
      << " choices; " << p.errors.size() << " faults logged.\n";
    std::fputs(t.str().c_str(), stdout);
    if (log)
        for (const auto& b : p.bought) std::printf("  %s\n", b.c_str());
    // Faults go to standard error, so redirected output holds only the report. They do not change
    // the exit status. This `e` is a message and hides the closing state above.
    for (const auto& e : p.errors) std::fprintf(stderr, "fault: %s\n", e.c_str());
    if (!out.empty()) {
        std::ofstream f(out);
        // This description is fixed text and does not follow the code: a change in how PlayPacing
        // chooses or buys has to be made here by hand. The seed, days and day length of the actual
        // run come from the first line of `t`. The list of choices and the faults are not written
        // to the file.
        f << "# Pacing\n\nThe sample content's pacing, measured by `kitchen-pacing` (apps/pacing): a new player's\n"
             "restaurant played headless on the manual clock, the player's choice every few seconds the\n"
             "cheapest affordable step that raises a store score (an open area, a decoration, a hire, a recipe\n"
             "or employee level step), and the store raised by its own rule when the next marks are met.\n"
             "The player taps every bubble the staff do not serve yet, and buys from the prop shop's gold\n"
             "offers the ink and training manuals the star-ups take, and recipes from the ink shop. It does\n"
             "not play the merge board (recipe development), claim tasks, spend diamonds or pay for shop\n"
             "refreshes. Groups gone: the customer groups that left while the store was at that level;\n"
             "angry: those of them the queue's patience sent away without a meal.\n"
             "Regenerate with `build/dev/kitchen-pacing --days 7 --day-seconds 3600 --out docs/pacing.md`.\n\n"
          << t.str();
    }
    return 0;
}
