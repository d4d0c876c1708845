/*
 * Gathers the strings by which code and flow data refer to the same texts, views, actions,
 * parameters and advertisement placements, and declares static calls that open boxes from any
 * screen. It keeps no state of its own: the constants are views onto literals, which last for the
 * whole run. A key works only when both sides spell it alike, since views, actions and parameters
 * are looked up by their text. Some constants have names that differ from their values, so search
 * the data for the value and not for the name.
 */
#pragma once

#include <string>

#include "engine/base/Value.h"

/// The keys that the game's screens share, and the boxes that any of them may open.
class FlowManagerUtility {
public:
    // Strings.
    static constexpr std::string_view CONFIRM_BUTTON_MSG_KEY = "CONFIRM_BUTTON_MSG";
    static constexpr std::string_view NO_INTERNET_POPUP_TITLE_KEY = "NO_INTERNET_POPUP_TITLE";
    static constexpr std::string_view NO_INTERNET_POPUP_MSG_KEY = "NO_INTERNET_POPUP_MSG";
    // The mixed case is part of the key: comparison of strings tells cases apart, so RESET_POPUP
    // would be another key.
    static constexpr std::string_view RESET_GAME_MSG_KEY = "Reset_PopUp";

    // Message boxes.
    static constexpr std::string_view MESSAGE_BOX_POPUP_KEY = "GO_TO_MESSAGE_BOX_POPUP";
    // MessageBoxView looks up its message under this key when it loads, and falls back to an empty
    // text when the table lacks it.
    static constexpr std::string_view MESSAGE_BOX_TEXT_KEY = "MESSAGE";
    static constexpr std::string_view NO_BUTTON_KEY = "NO";
    static constexpr std::string_view NO_BUTTON_MSG = "CANCEL_BUTTON_MSG";
    static constexpr std::string_view RESET_POPUP_KEY = "";
    static constexpr std::string_view TITLE_MESSAGE_BOX_KEY = "TITLE";
    static constexpr std::string_view YES_BUTTON_KEY = "YES";
    // Not the same string as CONFIRM_BUTTON_MSG_KEY, which ends in MSG where this ends in MESSAGE.
    // The two are separate texts to a lookup and cannot stand in for each other.
    static constexpr std::string_view YES_BUTTON_MSG = "CONFIRM_BUTTON_MESSAGE";
    // The same string as MESSAGE_BOX_TEXT_KEY, so a table that serves both kinds of box has a
    // single entry for the message.
    static constexpr std::string_view YES_NO_MESSAGE_BOX_TEXT_KEY = "MESSAGE";
    // The value carries the GO_TO_ prefix of an action. The string without it is
    // YES_NO_MESSAGE_BOX_POPUP, further down.
    static constexpr std::string_view YES_NO_POPUP_KEY = "GO_TO_YES_NO_MESSAGE_BOX_POPUP";

    // Views, actions and their parameters.
    static constexpr std::string_view GAME_SCENE = "GAME_SCENE";
    static constexpr std::string_view STORE_VIEW = "STORE";
    /// The store opened over a lost run, which waits beneath it.
    static constexpr std::string_view RUN_STORE_VIEW = "RUN_STORE";
    // Here and in other pairs below, the value with GO_TO_ is the action and the bare one is the
    // view it is named after. ViewNode::GetAction searches by the first kind, ViewStack::IndexOf
    // by the second, so one cannot be passed for the other.
    static constexpr std::string_view GO_TO_CHARACTER_SELECT = "GO_TO_CHARACTER_SELECT";
    static constexpr std::string_view CHARACTER_SELECT = "CHARACTER_SELECT";
    static constexpr std::string_view GO_TO_MISSIONS = "GO_TO_MISSIONS";
    static constexpr std::string_view GO_TO_MAIN_MENU = "GO_TO_MAIN_MENU";
    static constexpr std::string_view GO_TO_GAME_OVER = "GO_TO_GAME_OVER";
    static constexpr std::string_view GAME_OVER = "GAME_OVER";
    static constexpr std::string_view REWARD_HERE = "REWARD_HERE";
    static constexpr std::string_view REVIVE_PLAYER = "REVIVE_PLAYER";
    static constexpr std::string_view GO_TO_CONTINUE = "GO_TO_CONTINUE";
    static constexpr std::string_view GO_TO_REWARD_VIEW = "GO_TO_REWARD_VIEW";
    static constexpr std::string_view GO_TO_PAYOFF_LEADERBOARDS = "GO_TO_PAYOFF_LEADERBOARDS";
    static constexpr std::string_view GO_TO_PAYOFF_MISSIONS = "GO_TO_PAYOFF_MISSIONS";
    static constexpr std::string_view GAME_OVER_CONTINUE = "GAME_OVER_CONTINUE";
    // The value lacks the VIEW of the constant's name, unlike that of GO_TO_REWARD_VIEW, which
    // keeps it.
    static constexpr std::string_view GAME_OVER_REWARD_VIEW = "GAME_OVER_REWARD";
    static constexpr std::string_view PAYOFF_LEADERBOARDS = "PAYOFF_LEADERBOARDS";
    static constexpr std::string_view GO_TO_FAILED_AD = "GO_TO_FAILED_AD";
    static constexpr std::string_view FAILED_AD = "FAILED_AD";
    static constexpr std::string_view GO_TO_STORE = "GO_TO_STORE";
    // As with EVENTS_VIEW below, the value drops the VIEW at the end: the pair is GO_TO_EVENTS and
    // EVENTS.
    static constexpr std::string_view GO_TO_EVENTS_VIEW = "GO_TO_EVENTS";
    static constexpr std::string_view EVENTS_VIEW = "EVENTS";
    static constexpr std::string_view IS_EVENT_REWARD = "IS_EVENT_REWARD";
    static constexpr std::string_view GO_TO_START_AD_LEGAL_MESSAGE = "GO_TO_START_AD_LEGAL_MESSAGE";
    static constexpr std::string_view NARRATIVE_POPUP = "NARRATIVE_POPUP";
    static constexpr std::string_view FREE_HARD_CURRENCY_POPUP = "FREE_HARD_CURRENCY_POPUP";
    static constexpr std::string_view GO_TO_NARRATIVE_POPUP = "GO_TO_NARRATIVE_POPUP";
    static constexpr std::string_view GO_TO_BOOSTS = "GO_TO_BOOSTS";
    static constexpr std::string_view GO_TO_FREE_CRATE_PROMPT_VIEW = "GO_TO_FREE_CRATE_PROMPT_VIEW";
    static constexpr std::string_view GO_TO_BOSS_LEADERBOARD = "GO_TO_BOSS_LEADERBOARD";
    // Here the value is longer than the name. Without its GO_TO_ it equals the value of
    // OUT_OF_FUEL_UPSELL_POPUP.
    static constexpr std::string_view GO_TO_OUT_OF_FUEL_UPSELL = "GO_TO_OUT_OF_FUEL_UPSELL_POPUP";
    static constexpr std::string_view GO_TO_FUEL_DOUBLE_CHARGE_POPUP = "GO_TO_FUEL_DOUBLE_CHARGE_POPUP";
    static constexpr std::string_view GO_TO_FREE_HARD_CURRENCY_POPUP = "GO_TO_FREE_HARD_CURRENCY_POPUP";
    static constexpr std::string_view GO_TO_FASTER_FUEL_UPSELL_POPUP = "GO_TO_FASTER_FUEL_UPSELL_POPUP";
    static constexpr std::string_view GO_TO_EVENT_END_POPUP = "GO_TO_EVENT_END_POPUP";
    static constexpr std::string_view GO_TO_STARTER_PACK_UPSELL_POPUP = "GO_TO_STARTER_PACK_UPSELL_POPUP";
    static constexpr std::string_view GO_TO_TIME_BASED_REWARD_POPUP = "GO_TO_TIME_BASED_REWARD_POPUP";
    static constexpr std::string_view GO_TO_ADVERTISEMENT_WARNING = "GO_TO_ADVERTISEMENT_WARNING";
    static constexpr std::string_view EVENT_END_POPUP = "EVENT_END_POPUP";
    static constexpr std::string_view UPSELL_CHARACTER_POPUP_KEY = "UPSELL_CHARACTER_POPUP";
    static constexpr std::string_view OUT_OF_FUEL_UPSELL_POPUP = "OUT_OF_FUEL_UPSELL_POPUP";
    static constexpr std::string_view GO_TO_CURRENCY_CONVERSION_POPUP = "GO_TO_CURRENCY_CONVERSION_POPUP";
    static constexpr std::string_view GO_TO_UPSELL_CHARACTER_POPUP = "GO_TO_UPSELL_CHARACTER_POPUP";
    static constexpr std::string_view GO_TO_GEM_PACK_UPSELL = "GO_TO_GEM_PACK_UPSELL";
    // Stored as IS_UPSELL_MOMENT, which is the text to look for in tables of parameters.
    static constexpr std::string_view IS_UPSELL_KEY = "IS_UPSELL_MOMENT";
    static constexpr std::string_view SETTINGS_VIEW_KEY = "SETTINGS";
    static constexpr std::string_view GO_TO_SETTINGS = "GO_TO_SETTINGS";
    static constexpr std::string_view AGE_GATE_POPUP = "AGE_GATE";
    static constexpr std::string_view YES_NO_MESSAGE_BOX_POPUP = "YES_NO_MESSAGE_BOX_POPUP";
    static constexpr std::string_view CLOSE = "CLOSE";
    static constexpr std::string_view CANCEL = "CANCEL";
    static constexpr std::string_view OK = "OK";
    // Equal to YES_BUTTON_KEY, but with a literal of its own, so a change to one does not reach
    // the other.
    static constexpr std::string_view YES = "YES";
    static constexpr std::string_view NATIVE_MOVIE_PLAYER_VIEW_KEY = "NATIVE_MOVIE_PLAYER";
    // Holds the string with GO_TO_, while GAME_SCENE holds the bare name.
    static constexpr std::string_view GAME_SCENE_FLOW_KEY = "GO_TO_GAME_SCENE";
    static constexpr std::string_view MIXED_AUDIENCE_SCENE_KEY = "MIXED_AUDIENCE";

    // Advertisement placements.
    static constexpr std::string_view AD_MISSIONS = "Missions";
    static constexpr std::string_view AD_CALL_FOR_BACKUP = "CALL_FOR_BACKUP";
    // Missions, RoundWin and RoundLoss keep this spelling among upper-case neighbours. To any
    // comparison of strings, ROUNDWIN would be a different placement.
    static constexpr std::string_view AD_ROUNDWIN = "RoundWin";
    static constexpr std::string_view AD_ROUNDLOSS = "RoundLoss";
    static constexpr std::string_view AD_DOUBLE_REWARD = "DOUBLE_REWARD";
    static constexpr std::string_view AD_DOUBLE_TIME_BASED_REWARD = "DOUBLE_TIME_BASED_REWARD";
    static constexpr std::string_view AD_FREE_CRATE = "FREE_CRATE";
    static constexpr std::string_view AD_MISSION_TIMER_SKIP = "MISSION_TIMER_SKIP";
    static constexpr std::string_view AD_FASTER_REFUEL = "FASTER_REFUEL";
    static constexpr std::string_view AD_OUT_OF_FUEL = "OUT_OF_FUEL";

    // The caller's table is taken as const and so is not filled in, unlike that of the longer
    // ShowYesNoMessageBox. Left out, it is an empty table.
    static void ShowMessageBox(std::string_view message, const Engine::Table& parameters = {});
    // For a caller without parameters of its own. The overload below binds to a non-const
    // reference and so needs a named table: passing {} as its third argument does not compile.
    static void ShowYesNoMessageBox(std::string_view message, std::string_view actionKey);
    /// Fills the caller's parameters with the box's texts, in place, before it triggers the action.
    static void ShowYesNoMessageBox(std::string_view message, std::string_view actionKey, Engine::Table& parameters);
    static void ShowResetPopup();
    static void ShowNoWifiPopup();
    /// The platform's own popup with one button. A title or message without a text shows its key.
    static void ShowNativePopup(std::string_view titleKey, std::string_view messageKey,
                                std::string_view buttonKey = CONFIRM_BUTTON_MSG_KEY);
    static void ReturnToCharacterSelect();
    /// The object name of the view on top; empty without a flow or a view.
    static std::string CurrentViewName();
};
