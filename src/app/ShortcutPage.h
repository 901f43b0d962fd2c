// The help page of the shortcut keys, made from the commands themselves so that it always
// tells the keys the program has (a test keeps the shipped page equal to it).
#pragma once

#include <QString>

#include <vector>

class TMainAction;

// The page in Danish or English: one row per command with keys, in the commands' order.
QString ShortcutPageHtml(const std::vector<TMainAction*>& Actions, bool English);
