#pragma once

#include <optional>

#include "app/storage/HighScores.h"
#include "menus/MenuScreen.h"
#include "menus/layouts/HighscoresLayout.h"
#include "platform/Device.h"

/// The tables of the current game, or else those that the entered profile would play for.
HighScores& currentHighScores(Shell& app);

/// The tables of one mod string: the hall of fame beside today's, this week's or this month's list.
class MenuScreenHighscores : public MenuScreen {
public:
    explicit MenuScreenHighscores(Shell& app);

    /// Shows the tables of the game that is played, or of the one that the profile would play.
    void refresh() override;
    platform::Size size() const override { return HighscoresLayout::size; }

private:
    void showTables(HighScores& tables);
    HighScores::Period findYoungestOwnEntry();
    void fill(const ScoreListLayout& list, HighScores::Period period);
    void viewPersonalRecords();
    void showRightHighscoreList(HighScores::Period period);
    void turnRightList(int step);
    void chooseOtherMods();
    void doClose();

    void startSelection(const platform::PointerEvent& press);
    const HighScoreEntry* selectRowAt(const platform::PointerEvent& pointer);
    void showFocuser(const HighScoreEntry& entry);

    HighscoresLayout layout_{*this};
    HighScores* tables_ = nullptr;
    /// One game has the same time stamp in every table that it entered.
    std::optional<std::int64_t> youngestOwnTimeStamp_;
    HighScores::Period rightList_ = HighScores::Daily;
    platform::Millis nextAutomaticChange_ = 0;
    platform::Listener automaticChange_, following_, releasing_;
};
