/*
 * Shows the high score tables of one mod string, with the hall of fame beside a right-hand list
 * that turns between day, week and month, by hand or on a timer. refresh() and the mod map both
 * lead to showTables(), which keeps a pointer to the tables and finds the player's youngest entry
 * before either list is filled, since the filling tints that entry. A press on a list runs from
 * startSelection() through selectRowAt() to showFocuser() on release. automaticChange_ is stopped
 * by whatever shows that the player has taken over: turning the list, pointing at it, or closing
 * the screen.
 */
#include "menus/results/MenuScreenHighscores.h"

#include "app/storage/Profile.h"
#include "app/storage/Storage.h"
#include "game/Game.h"
#include "menus/Menu.h"
#include "menus/RoomTexts.h"
#include "menus/Shell.h"
#include "rules/Mods.h"
#include "shared/Readouts.h"

namespace {

// Indexed by HighScores::Period in fill(), so the order must stay that of the periods, with the
// hall of fame first.
constexpr const char* titles[] = {"Hall of Fame", "Today's High Scores", "This Week's High Scores",
                                  "Monthly High Scores"};
// The lists that take turns on the right; the hall of fame is not one of them, so this is one less
// than the number of titles.
constexpr int rightLists = 3;
constexpr platform::Millis automaticChangeMs = 5000;

// A preset's title takes precedence over the mods it consists of. Otherwise a hyphen is what
// separates mods, so one hyphen is enough to make the lead plural.
std::string modLineHtml(const std::string& modStr) {
    if (modStr.empty()) return tinted("(no mod)", art::mark::paleGrey);
    if (const auto title = C::getPresetTitle(modStr)) {
        return tinted("Preset:", art::mark::red) + " " + platform::escapeHtml(*title);
    }
    const bool several = modStr.find('-') != std::string::npos;
    return tinted(several ? "Mods:" : "Mod:", art::mark::red) + " " + C::makeModStringPresentable(modStr);
}

// A level at or beyond theEnd reads END, so a value past the last level never appears as a number.
std::string levelText(int level) {
    return level >= HighScoreEntry::theEnd ? "END" : "LVL " + std::to_string(level);
}

}

MenuScreenHighscores::MenuScreenHighscores(Shell& app) : MenuScreen(app, "HIGH SCORES") {
    layout_.buttonclose.onClick([this] { doClose(); });
    layout_.modmapcover.onPress([this] { chooseOtherMods(); });
    // Turning by hand ends the automatic turning until showTables() runs again, so the list does
    // not move on while the player reads it.
    const auto turnByHand = [this](int step) {
        automaticChange_.stop();
        turnRightList(step);
    };
    layout_.lefttitlecover.onPress([turnByHand] { turnByHand(-1); });
    layout_.righttitlecover.onPress([turnByHand] { turnByHand(1); });

    for (Cover* cover : {&layout_.hallOfFame.cover, &layout_.rightList.cover}) {
        cover->on(platform::Pointer::Down).always([this](platform::PointerEvent& press) { startSelection(press); });
    }
    // The bar lies over the row it marks. If it took the pointer, the target would no longer be
    // one of the covers, and selectRowAt() would find no row.
    layout_.coverline.takesPointer = false;
    // The bar stays on the chosen row while the details are open, and goes when they are closed.
    layout_.focuser.closed = [this] { layout_.coverline.alpha = 0; };

    setEnterAction([this] {
        if (isShowing()) doClose();
    });
}

// An unfinished game decides on the tables by its own mods. A finished one does so only while the
// high score window asks for it; otherwise the mods set in the profile count, which may have
// changed since that game.
HighScores& currentHighScores(Shell& app) {
    HighScoreBook& book = app.storage().highScores();
    const Game* game = app.currentGame();
    const bool overGameChooses = app.window(C::MENU_TYPE_HIGHSCORES).overGameChoosesTables();
    if (game && (!game->isOver() || overGameChooses)) return book.getInstanceOf(game->modStr());
    const Profile* profile = app.profile();
    return book.getInstanceOf(profile ? profile->mods.getModString() : "");
}

void MenuScreenHighscores::refresh() {
    showTables(currentHighScores(app_));
}

// The order matters: the youngest own entry is looked up as the argument of the first list shown,
// so both lists find its time stamp ready. Showing the right list also sets nextAutomaticChange_,
// which the frame listener below reads.
void MenuScreenHighscores::showTables(HighScores& tables) {
    tables_ = &tables;
    tables.setNow();
    layout_.focuser.visible = false;
    layout_.coverline.alpha = 0;

    showRightHighscoreList(findYoungestOwnEntry());
    fill(layout_.hallOfFame, HighScores::HallOfFame);
    viewPersonalRecords();
    layout_.currentModStr.setHtml(modLineHtml(tables.modStr));

    automaticChange_.stop();
    if (!app_.profile()->get(setting::autoChangeBetweenHighScores)) return;
    // The lists stand still between turns, and the frames with them.
    automaticChange_ = platform::onFrame(
        [this] {
            // The comparison is strict, so nothing turns at nextAutomaticChange_ itself; that is
            // why the time given below for the next frame is one millisecond later.
            if (platform::clockMs() > nextAutomaticChange_) turnRightList(1);
        },
        [this] { return nextAutomaticChange_ + 1; });
}

/// Gives the list that the right side starts on: the longest period that holds the entry.
HighScores::Period MenuScreenHighscores::findYoungestOwnEntry() {
    // Reset first, because the tables may now be those of other mods, where the old time stamp
    // means nothing.
    youngestOwnTimeStamp_.reset();
    HighScores::Period holder = HighScores::Daily;
    for (const auto period : HighScores::periods) {
        for (const HighScoreEntry& entry : tables_->table(period)) {
            // A number is never less than an empty optional, so the first own entry is accepted.
            // Equal time stamps pass too: an entry found in the daily, weekly and monthly tables
            // ends with Monthly as its holder.
            if (entry.profileId != app_.profile()->id || entry.timeStamp < youngestOwnTimeStamp_) continue;
            youngestOwnTimeStamp_ = entry.timeStamp;
            // The hall of fame has no place on the right, so an entry found only there leaves the
            // right side on Daily.
            holder = std::max(period, HighScores::Daily);
        }
    }
    return holder;
}

// Builds three columns of text that line up only because each entry adds exactly one line to each
// of them.
void MenuScreenHighscores::fill(const ScoreListLayout& list, HighScores::Period period) {
    const HighScores::Table& table = tables_->table(period);
    std::string scores, names, levels;
    for (const HighScoreEntry& entry : table) {
        // Without an own entry the optional is empty and equals no time stamp, so no line is
        // tinted.
        const auto line = [&](const std::string& text) {
            const std::string html = platform::escapeHtml(text);
            return (entry.timeStamp == youngestOwnTimeStamp_ ? tinted(html, art::mark::blue) : html) + "\n";
        };
        scores += line(C::numberToText(entry.score));
        names += line(oneLineName(entry));
        levels += line(levelText(entry.madeItToLevel));
    }
    // Blank lines bring the columns to the same number of rows whatever the table holds. The table
    // must not be longer than HighScores::rows, because the subtraction is unsigned and would wrap
    // round.
    const std::string emptyRows(HighScores::rows - table.size(), '\n');
    list.title.setText(titles[period]);
    list.scores.setHtml(scores + emptyRows);
    list.names.setHtml(names + emptyRows);
    list.levels.setHtml(levels + emptyRows);
}

void MenuScreenHighscores::viewPersonalRecords() {
    using Best = PersonalBests::Best;
    Profile& profile = *app_.profile();
    const PersonalBests& bests = profile.bests();
    const std::string& modStr = tables_->modStr;
    // The colour passed in is the usual one, grey for this session and none for the lasting
    // records; a newly broken record replaces it with blue.
    const auto view = [&](Label& field, const std::string& text, Best best, std::optional<art::Rgb> colour) {
        if (bests.isNewlyBroken(best, modStr)) {
            colour = art::mark::blue;
            profile.brokenRecordShown();
        }
        field.setHtml(colour ? tinted(text, *colour) : text);
    };
    view(layout_.mypersonalbest, C::numberToText(bests.getMyPersonalBest(modStr)), Best::Score, {});
    view(layout_.mypersonalbestnow, C::numberToText(bests.getMyPersonalBestThisSession(modStr)), Best::ScoreThisSession,
         art::mark::midGrey);
    view(layout_.mytoplvl, bests.getMyPersonalHighestLevelAsString(modStr), Best::TopLevel, {});
    view(layout_.mytoplvlnow, bests.getMyPersonalHighestLevelAsStringThisSession(modStr), Best::TopLevelThisSession,
         art::mark::midGrey);
}

// The waiting time starts afresh with every list shown, so each list gets its full five seconds.
// The arrows disappear at the first and last period, although turnRightList() itself goes round.
void MenuScreenHighscores::showRightHighscoreList(HighScores::Period period) {
    nextAutomaticChange_ = platform::clockMs() + automaticChangeMs;
    rightList_ = period;
    layout_.leftarrow.visible = period != HighScores::Daily;
    layout_.rightarrow.visible = period != HighScores::Monthly;
    fill(layout_.rightList, period);
}

void MenuScreenHighscores::turnRightList(int step) {
    // Adding rightLists keeps the remainder from going negative: a step of -1 from Daily gives (0
    // - 1 + 3) % 3 = 2, the monthly list, and a step of 1 from Monthly gives (2 + 1 + 3) % 3 = 0,
    // the daily one. This holds for steps down to -3.
    const int list = (rightList_ - HighScores::Daily + step + rightLists) % rightLists;
    showRightHighscoreList(HighScores::periods[HighScores::Daily + list]);
}

// The answer comes later, through a callback: it may hold no choice, or arrive when the screen is
// gone, and then the tables stay as they are. The choice is not stored, so the next refresh()
// returns to the current tables.
void MenuScreenHighscores::chooseOtherMods() {
    app_.viewModMap(tables_->modStr, [this](const std::optional<std::string>& modStr) {
        if (modStr && isShowing()) showTables(app_.storage().highScores().getInstanceOf(*modStr));
    });
}

void MenuScreenHighscores::doClose() {
    automaticChange_.stop();
    window().hide();
}

// The row under the release counts, not the one first pressed, so the player can slide to the
// right row, or off the list to choose nothing.
void MenuScreenHighscores::startSelection(const platform::PointerEvent& press) {
    selectRowAt(press);
    following_ = platform::onPointerMove([this](platform::PointerEvent& move) { selectRowAt(move); });
    releasing_ = platform::onNextRelease([this](platform::PointerEvent& release) {
        following_.stop();
        if (const HighScoreEntry* entry = selectRowAt(release)) showFocuser(*entry);
    });
}

/// Moves the highlight bar to the filled row under the pointer, if there is one.
const HighScoreEntry* MenuScreenHighscores::selectRowAt(const platform::PointerEvent& pointer) {
    // Hidden before anything is checked, so every early return leaves no row marked.
    layout_.coverline.alpha = 0;
    const bool onRightList = pointer.target == &layout_.rightList.cover;
    if (!onRightList && pointer.target != &layout_.hallOfFame.cover) return nullptr;
    // A turn of the list now would put other entries under the pointer.
    if (onRightList) automaticChange_.stop();

    const platform::Rect area = (onRightList ? layout_.rightList : layout_.hallOfFame).cover.area();
    const HighScores::Table& table = tables_->table(onRightList ? rightList_ : HighScores::HallOfFame);
    // Counts whole rows from the top of the cover: 2.5 row pitches down is row 2.
    const int row = platform::truncate((fromStage(pointer.stagePoint).y - area.y) / ScoreListLayout::rowPitch);
    // Rows below the last entry are blank padding from fill() and cannot be chosen.
    if (row < 0 || row >= std::ssize(table)) return nullptr;
    layout_.coverline.setPosition({area.x, area.y + row * ScoreListLayout::rowPitch});
    layout_.coverline.alpha = 1;
    return &table[row];
}

void MenuScreenHighscores::showFocuser(const HighScoreEntry& entry) {
    // The screen may have been open for a while, so the present is taken again before the age is
    // worked out.
    tables_->setNow();
    layout_.focuser.seed(entry, app_.storage().getSealOfProfileId(entry.profileId), tables_->getAge(entry.timeStamp));
    layout_.focuser.showAt(HighscoresLayout::focuserCorner);
}
