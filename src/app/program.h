#pragma once

#include "clockrandom.h"
#include "highscoretable.h"
#include "mainwindow.h"
#include "prompts.h"
#include "settingsstore.h"
#include "translations.h"

namespace Marbellan {

// Names the application and gives it its icon; call once, right after QApplication.
void SetUpApplication();

// The real services and the main window that uses them, as the game runs.
class Program
{
public:
    Program();

    MainWindow &window() { return m_window; }

private:
    MainServices services();

    // First, so every text below is made in the player's language.
    Translations m_translations;
    SettingsStore m_store;
    QtPrompts m_prompts;
    ClockRandom m_random;
    HighScoreTable m_scores;
    MainWindow m_window;
};

} // namespace Marbellan
