#pragma once
// The one controller of the program: a node at the root of the scene that owns the current
// match state, every view of the battlefield, every interface widget, the options and the
// progress. Its fields are grouped by concern in the plain structs below, which `Main`
// inherits so that every part of the controller reads them by their own names; its code is
// spread over the files of src/app by concern.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/constants.h"
#include "app/match/savegame.h"
#include "app/modes/mode.h"
#include "app/modes/mode_entry.h"
#include "app/net/net_session.h"
#include "app/shell/panel_kind.h"
#include "app/shell/settings.h"
#include "campaign/campaign.h"
#include "campaign/lord.h"
#include "opponent/ai.h"
#include "opponent/puzzles.h"
#include "platform/host.h"
#include "platform/net_peer.h"
#include "platform/rng.h"
#include "platform/task.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_control.h"
#include "rules/game_state.h"
#include "rules/target.h"

namespace vorlanes {

class AudioMixer;
class Button;
class FlowContainer;
class GridContainer;
class HBoxContainer;
class HSlider;
class Label;
class LineEdit;
class Panel;
class PanelContainer;
class RichLabel;
class TextureRect;
class VBoxContainer;
class RoomView;
class CampaignMap;
class CardView;
class CastleView;
class Fx;
class HudLine;
class MatchLook;
class Music;
class Portcullis;
class Sfx;
class TriangleView;
class TurnStepper;
class WorldView;
class Main;

using Action = std::function<void()>;

// What the controller is handed by the program's entry: the machine and the two global sound
// nodes, which exist before it and live for the whole run.
struct Services {
  Host& host;
  Sfx& sfx;
  Music& music;
  AudioMixer& mixer;
};

// The match being played or last shown, and the local player's turn.
struct MatchCore {
  GameState state;
  int game_id = 0;
  int human = 0;
  bool busy = true;
  bool player_turn = false;
  bool fading = false;
  std::optional<ResumeData> _resume_data;  // a saved match waiting for its new game
  std::string game_save;
  double time = 0;
  Rng ai_rng{1};
  // What this controller's searches are set to: the think budget (from start-up) and the
  // enemy's favoured class (from each new game). Each search takes its own copy.
  SearchSettings ai_settings;
  int actions_done = 0;
  bool replaying = false;
  int selected = -1;
  std::vector<Target> targets;
  int kb_target = -1;
  bool kb_steer = false;
  bool hint_pick = false;
  bool hinting = false;
  std::array<int, 2> hand_kept{};  // per side: each player of a shared screen keeps their own
  int pad_card = 0;
  bool pad_used = false;
};

// The mode of the current or last match, set by the mode starts and the campaign screens.
// (`level`, `my_power`, `quick_mood` and `campaign` are kept in the settings.)
struct ModeContext {
  Mode mode = Mode::Free;
  const ModeTraits& _traits() const { return traits_of(mode); }
  int free_foe = -1;
  std::string enemy_doctrine;
  Lord camp_foe;
  Record camp_retry = Record::object();
  int siege_wave = 0;
  int64_t siege_seed = 0;
  Lord siege_foe;
  Record daily_run = Record::object();
  int puzzle_i = 0;
  PuzzleSpec puzzle_spec;
  int64_t puzzle_seed = 4242;
  int puzzle_turns_left = 0;
  int net_side = 0;  // this machine's side in a network match: 0 on the host, 1 on the client
};

// The record of the match, reset by each new game.
struct MatchRecord {
  std::vector<std::vector<int>> hp_history;
  Record class_peak = Record::object();
  std::vector<std::string> log_lines;
  std::vector<std::string> log_history;
  int alliance_peak = 0;
  int behind_peak = 0;
  int revenge_best = 0;
  Record celebrated = Record::object();
};

// Presentation state that is never stored.
struct Presentation {
  double shake_amt = 0;
  double fall_flash = 0;
  double speech_talk = 0;
  TweenRef banner_tw, speech_tw;
  double chart_reveal = -1;
  int map_anim_step = -1;
  Vec2 tip_target;
  struct ThreatTag {
    Rect2 box;
    int side = 0, room = 0;
  };
  std::vector<ThreatTag> threat_tags;
  std::array<int, 2> hover_threat{-1, -1};  // side and room id; side -1 for none
  int grimoire_page = 0;
  std::string grimoire_filter;
  Action grimoire_back;
  Action _panel_action, _panel_action2, _panel_action3, _panel_action4;
  ThemeRef ui_theme;
  int64_t lp_t = -1;
  Vec2 lp_pos;
  bool lp_shown = false;
};

// The battlefield stage.
struct WorldWidgets {
  MatchLook* look = nullptr;  // the game's look, provided to the tree: every view paints with it
  Node2D* stage = nullptr;
  WorldView* ground_view = nullptr;
  std::array<CastleView*, 2> castle_views{};
  TriangleView* tri_view = nullptr;
  Fx* fx = nullptr;
  Node2D* overlay = nullptr;
};

// The battle HUD, the actions menu and the transient overlays.
struct HudWidgets {
  std::array<PanelContainer*, 2> side_title{};
  std::array<HudLine*, 2> side_info{};  // the HUD lines inside the plates
  Label* turn_label = nullptr;
  Panel* turn_ribbon = nullptr;
  Button* btn_pause = nullptr;
  Button* btn_menu = nullptr;
  Label* msg_label = nullptr;
  ColorRect* msg_bg = nullptr;
  PanelContainer* info_panel = nullptr;
  Button* btn_log = nullptr;
  HudLine* deck_label = nullptr;
  RichLabel* log_label = nullptr;
  UiControl* hand_root = nullptr;
  std::vector<CardView*> card_views;
  Label* power_label = nullptr;
  Label* my_power_label = nullptr;
  PanelContainer* actions_panel = nullptr;
  Button* btn_hint = nullptr;
  Button* btn_speed = nullptr;
  Button* btn_sound = nullptr;
  GridContainer* emote_grid = nullptr;
  UiControl* banner = nullptr;
  Panel* banner_ribbon = nullptr;
  TextureRect* banner_text = nullptr;
  std::array<TextureRect*, 2> banner_icons{};
  PanelContainer* tooltip = nullptr;
  RichLabel* tooltip_label = nullptr;
  UiControl* speech = nullptr;
  PanelContainer* speech_box = nullptr;
  TextureRect* speech_portrait = nullptr;
  Label* speech_label = nullptr;
  TextureRect* speech_tail = nullptr;
  UiControl* show_root = nullptr;
  TextureRect* tip_arrow = nullptr;
};

// The one modal panel and its rows.
struct PanelWidgets {
  UiControl* panel_root = nullptr;
  PanelContainer* panel_box = nullptr;
  TextureRect* panel_title_img = nullptr;
  Label* panel_title = nullptr;
  Label* panel_body = nullptr;
  TextureRect* panel_map = nullptr;
  TextureRect* panel_portrait = nullptr;
  CampaignMap* camp_map = nullptr;
  HBoxContainer* camp_row = nullptr;
  GridContainer* feats_grid = nullptr;
  GridContainer* cards_grid = nullptr;
  FlowContainer* medal_row = nullptr;
  HBoxContainer* volume_row = nullptr;
  HSlider* volume_slider = nullptr;
  Button* btn_shake = nullptr;
  HBoxContainer* loot_row = nullptr;
  HBoxContainer* level_row = nullptr;
  std::array<Button*, 3> level_buttons{};
  Button* btn_power = nullptr;
  Button* btn_free_foe = nullptr;
  HBoxContainer* extra_row = nullptr;
  Button* btn_sky = nullptr;
  HBoxContainer* lan_row = nullptr;
  LineEdit* lan_ip = nullptr;
  Button* panel_button = nullptr;
  Button* panel_button2 = nullptr;
  Button* panel_button3 = nullptr;
  Button* panel_button4 = nullptr;
  Portcullis* fader = nullptr;
  TweenRef pop_in;                         // the panel box's running pop-in
  PanelKind panel_kind = PanelKind::None;  // the screen on show, or the last one
  // The screen's ways back, in the order the back request tries them; none for a screen that
  // the back request does not leave.
  std::vector<Button*> panel_back;
  // The panel's least width; the pause panel is wider, so that its counts, the whole rules
  // reminder, the volume row and its buttons fit the screen's height.
  static constexpr float PANEL_W = 400, PAUSE_PANEL_W = 520;
};

// The menu layer.
struct MenuWidgets {
  UiControl* menu_root = nullptr;
  TextureRect* menu_logo = nullptr;
  TextureRect* menu_title = nullptr;
  Label* menu_footer = nullptr;
  Label* menu_version = nullptr;
  Label* menu_tag = nullptr;
  std::map<std::string, VBoxContainer*> menu_screens;
  std::map<std::string, float> menu_screen_y;
  std::string menu_screen;
  std::map<std::string, Button*> menu_buttons;
  std::map<std::string, Button*> menu_tiles;
  std::map<std::string, Button*> menu_options;
  HSlider* menu_volume = nullptr;
  // Each mode tile's icon, title and description.
  struct TileParts {
    TextureRect* icon = nullptr;
    Label* title = nullptr;
    Label* desc = nullptr;
  };
  std::map<Button*, TileParts> tile_parts_;
};

// The flow of the match: which match a running sequence belongs to, the computer's
// searches in flight, and the hooks of the instrument. (Written by the new game, the turn
// loop, the computer's turn and the mode starts.)
struct MatchFlow {
  // Raised at every replacement of `state` (a new game, leaving a match): together with
  // `game_id` it names the match a sequence belongs to. The state's address is no name:
  // `state` is a field, replaced in place.
  uint64_t state_serial = 0;
  // The searches in flight (the computer's and the hints'); dropping one stops and joins it.
  std::vector<std::shared_ptr<SearchJob>> ai_jobs;
  // Matches whose turn loop reached its end (the end panel, or a puzzle out of turns).
  int loops_ended = 0;
  // The instrument and the tests: every side is played by the computer's driver, and the
  // seed of the next set-up (-1: a random one, as in the game).
  bool autoplay = false;
  int64_t forced_seed = -1;
  Rng rng;  // the global generator: siege runs, doctrines, skies, network seeds
};

// The name of one match as a sequence captured it when it started.
struct MatchToken {
  int game_id = 0;
  uint64_t serial = 0;
  bool operator==(const MatchToken&) const = default;
};

class Main : public Node2D,
             public MatchCore,
             public ModeContext,
             public Settings,
             public MatchRecord,
             public Presentation,
             public WorldWidgets,
             public HudWidgets,
             public PanelWidgets,
             public MenuWidgets,
             public MatchFlow {
 public:
  static constexpr std::array<double, 3> speeds = {1.0, 2.0, 3.5};
  // A speed as the buttons write it: "1", "2", "3,5".
  static std::string speed_text(double speed);

  explicit Main(Services services);
  ~Main() override;

  Signal<> player_done;
  Signal<> duo_ready;

  // Draws the match overlay above the stage.
  class Overlay : public Node2D {
   public:
    Main* main = nullptr;
    void paint(DrawTarget& target) override;
  };
  // Keys that must work while the scene is paused: fullscreen, and Escape to resume.
  class PauseKey : public Node {
   public:
    Main* main = nullptr;
    PauseKey() { pause_mode = PauseMode::Always; }
    bool unhandled_input(const InputEvent& e) override;
  };

  Services svc;
  SettingsStore settings_store;
  SettingsLoad settings_load;          // how the settings file was found at start-up
  bool settings_write_failed = false;  // the last write of the settings did not happen
  UiControl* ui_root = nullptr;

  // ---- start-up, frame, world, back request, long press (shell/startup.cpp) ----
  void on_enter() override;
  void on_exit() override;
  void process(double dt) override;
  bool input(const InputEvent& e) override;
  void _startup();
  void _build_world();
  void _go_back();
  void _long_press_tip();
  Control* _tip_control_at(Node* root, Vec2 point);
  Control* _front_control_at(Node* node, Vec2 point);
  StyleBoxRef _side_box(int side);
  static StyleBoxRef _frame_box(TextureRef texture, float margin, float content);
  void _toggle_fullscreen();
  void _quit();
  // Presses the panel's way back: the first of the ways its screen names that is shown and enabled.
  bool _press_back_button();
  // A key on an open panel that no control took: Escape goes back, the first arrow, Tab,
  // Enter or Space gives the first button the focus. Whether the key was the panel's.
  bool _panel_key(const InputEvent& e);
  int64_t _real_ms() const;

  // ---- settings, sound and shakes (shell/main_settings.cpp) ----
  void _load_settings();
  bool _save_settings();
  std::string _record_text() const;
  void _on_volume(double v);
  void _apply_volume();
  void _apply_sound();
  void _play(const std::string& sound);  // a one-shot sound of the global sound node
  void _on_sound();
  void _refresh_sound_button();
  void _refresh_shake_button();

  // ---- interface construction (shell/build_ui.cpp) ----
  void _build_ui();
  ThemeRef _make_theme();
  void _compact(Button* button, bool vertical_only = false);
  Button* _button(Node* parent, const std::string& text, Vec2 position, Vec2 size);
  std::unique_ptr<Label> _label(const std::string& text, int font_size, Vec2 position, float width,
                                HAlign alignment = HAlign::Left);
  void _toggle_actions();
  void _place_actions();
  void _press_panel_button(int i);
  void _on_sky();

 private:
  // The parts of the interface, in their order.
  void _build_turn_hud(Node* root);
  void _build_info_panel(Node* root);
  void _build_hand_layer(Node* root);
  void _build_actions_menu(Node* root);
  void _build_overlays(Node* root);
  void _build_modal_panel(Node* root);
  VBoxContainer* _build_panel_frame(Node* root);
  void _build_panel_pictures(VBoxContainer* col);
  void _build_panel_sound_row(VBoxContainer* col);
  void _build_panel_choices(VBoxContainer* col);
  void _build_lan_row(VBoxContainer* col);
  void _build_panel_buttons(VBoxContainer* col);
  void _start_card_tip_clock();
  void _build_fader(Node* root);

 public:
  // ---- modal panel, title and catalogue (shell/panel.cpp) ----
  void _show_panel(PanelKind kind, const std::string& title, const std::string& body,
                   const std::string& button, Action action, bool levels = false,
                   const std::string& button2 = "", Action action2 = nullptr);
  // Names the screen's ways back (see `panel_back`); a screen shown by `_show_panel` has none
  // until it names them.
  void _panel_back(std::initializer_list<Button*> ways);
  // The panel is up and shows that screen.
  bool panel_is(PanelKind kind) const { return panel_shown() && panel_kind == kind; }
  void _panel_extra(const std::string& text3, Action action3, const std::string& text4 = "",
                    Action action4 = nullptr);
  void _place_panel();
  void _settle_panel();
  void _fit_panel();
  void _fit_ribbon();
  void _fit_cursor();
  void _detach_game();
  void _set_battle_hud(bool on);
  void _title_panel();
  void _grimoire_from_menu();
  void _grimoire(int page);
  bool panel_shown() const;
  static std::vector<CardId> grimoire_cards(const std::string& filter);

  // ---- menu layer (shell/menu.cpp) ----
  void _build_menu(UiControl* root);
  void _menu_show(const std::string& key);
  void _refresh_menu();
  void _refresh_options();
  void _menu_focusable(UiControl* c);

 private:
  // The parts of the menu layer, in their order.
  void _build_menu_backdrop(UiControl* root);
  void _build_home_screen();
  void _build_solo_screen();
  void _build_multi_screen();
  void _build_options_screen();

 public:
  // ---- menu screens: tiles, options, logo (shell/menu.cpp) ----
  void _add_menu_screen(const std::string& key, VBoxContainer* column, float y);
  Button* _back_button(Node* parent);
  Button* _mode_tile(Node* parent, const std::string& title, Action action);
  void _set_tile(Button* tile, const std::string& icon, const std::string& description,
                 bool enabled = true);
  void _animate_logo();  // the home logo's shine and sway, every frame

  // ---- quick duel, resumption, puzzle and LAN panels (shell/duel_panels.cpp) ----
  void _quick_panel();
  void _menu_solo();
  void _on_level(int i);
  void _on_my_power();
  void _on_free_foe();
  void _refresh_level_buttons();
  int _solved_count() const;
  int _first_unsolved() const;
  void _puzzle_panel(int i);
  void _random_puzzle_panel();
  void _lan_panel();
  static std::vector<std::string> _local_ips(std::vector<std::string> addresses);
  static std::vector<std::string> _local_ips();
  static int _ip_rank(const std::string& address);
  std::function<std::vector<std::string>()> machine_addresses;  // the machine's IPv4 addresses

  // ---- end of a match: medals, chart, end panel, records (match/end_of_match.cpp) ----
  void _end_panel();
  void _note_hp();
  bool _chart_cells() const;
  std::pair<std::vector<std::vector<int>>, int> _chart_data() const;
  // The chart of the thrones or the cells; the finished campaign's map instead, when asked.
  void _show_chart(bool campaign_map = false);
  void _reveal_chart(double dt);  // the chart uncovered from left to right in 1 s
  std::string _peak_text() const;
  static std::string _best_weapon(const CastleStats& stats);
  std::string _weapon_line(const CastleStats& mine, const CastleStats& theirs) const;
  static std::string _passes_text(const CastleStats& me, const CastleStats& op);
  std::vector<std::string> _new_feats(bool won);
  void _show_medals(const std::vector<std::string>& names);
  std::string _stats_text(int shown_turn) const;
  // The mode's own records (may be null), then those of every mode, written to the file.
  void _record_result(RecordedEnd& r, void (*records)(Main&, RecordedEnd&));
  // The end of a match with records: the medals, the records, the music, the chart, the mode's
  // panel and the new medals after it.
  void _recorded_end_panel(const MatchEnd& end, void (*records)(Main&, RecordedEnd&),
                           void (*panel)(Main&, const RecordedEnd&));
  // Runs the action once the frame is over, unless the controller is gone by then.
  void _at_frame_end(Action a);

  // ---- campaign screens: map, places, fights, rewards, market (campaign/campaign_screens.cpp)
  // ----
  void _campaign_map();
  void _campaign_place(const std::string& loc);
  void _campaign_fight(const std::string& q, const std::string& choice);
  void _campaign_retry();
  void _campaign_after_win();
  void _campaign_pick();
  void _campaign_market();
  void _campaign_ban();
  void _campaign_restart();
  void _campaign_backdrop(const Lord& foe);
  std::string _campaign_status() const;
  std::string _campaign_gains(const QuestResult& r) const;
  std::string _campaign_reward_text(const Record& r) const;
  std::vector<int> _campaign_lords() const;
  void _clear_loot_row();
  // A card-sized reward button. `icon`: "throne" or "gold" (a bonus picture), a room kind (its
  // picture in the player's colours), a HUD icon key, or "" for none. A press acts only while
  // the reward row is shown.
  Button* _loot_button(const std::string& title, const std::string& text, const std::string& icon,
                       Action action, bool enabled = true);
  // A quest kind's French label ("principale" gives "Quête principale").
  static const std::map<std::string, std::string, std::less<>> QUEST_KIND;
  // The player's campaign deck, card id to copies, in the base deck's order, new ids after it.
  Record conquest_deck() const;
  // The portrait kind the panel's portrait shows ("" for none), blinked by the frame update.
  std::string panel_portrait_kind;
  void _blink_panel_portrait();
  // Whether the saved game is a campaign match; a started duel without one is forgotten.
  bool _campaign_duel_saved() const;
  void _drop_stale_duel();

  // ---- campaign hub, domain, hero and journal (campaign/campaign_hub.cpp) ----
  void _campaign_hub();
  void _campaign_domain();
  void _campaign_hero();
  void _campaign_journal();
  // ---- the transition and the opponent (modes/mode_starts.cpp); the starters of the modes
  // that the menus and the end panels start (modes/<mode>.cpp) ----
  void _fade_to(Action action);
  // The lord of the current mode; the empty lord when there is none.
  const Lord& _foe();
  void _start_free();
  void _start_daily();
  void _start_siege();
  void _begin_wave();
  void _start_duo();
  void _start_puzzle();
  Lord _siege_foe_for(int64_t wave);
  std::string _today() const;
  int64_t _daily_seed() const;
  int _daily_foe() const;
  static int64_t daily_seed_of(const std::string& date);

  // ---- pause, rules and medals panels (shell/info_panels.cpp) ----
  void _pause();
  void _resume();
  void _rules_panel();
  static const std::string RULES;
  void _feats_panel();

  // ---- the saved game (match/savegame.cpp) ----
  void _save_game(int side);
  void _clear_save();
  bool _has_save() const;

  // ---- new game and turn loop (match/new_game.cpp) ----
  void new_game();
  Task<void> _game_loop(MatchToken token, int first_side, bool resume);

 private:
  // The parts of a new game, in their order.
  void _clear_stage(bool resuming);
  void _dress_foe(const Lord& foe);
  void _choose_sky(const Lord& foe, bool resuming);
  Record _my_options(bool resuming);
  void _seat_players();
  GameState _first_state(const Record& mine, const Lord& foe, bool resuming, bool computer);
  void _choose_doctrine(const Lord& foe, bool resuming, bool computer);
  void _reset_match_views(const Lord& foe);
  void _reset_match_record();
  void _open_match_log(const Lord& foe, bool resuming);
  int _take_back_record();
  void _plan_taunt(const std::string& taunt);
  // The parts of a turn. A sequence that returns false saw the match left at one of its
  // waits: its caller returns at once.
  Events _open_turn(TurnStepper& turn, bool resume);
  void _show_turn_label();
  Task<bool> _hand_off(MatchToken token, int side);
  Task<bool> _turn_banner(MatchToken token, int side, bool local);
  Task<bool> _side_action(MatchToken token, int side, bool local);
  Task<bool> _local_action(MatchToken token, int side);
  void _prompt_action(int side);
  void _say_replay(int side, bool local);
  void _close_turn(int side, bool local, int throne_before);
  Task<void> _last_banner(MatchToken token);

 public:
  Task<void> _activation(int side);  // the rooms' phase of a turn
  bool _is_human(int side) const;
  static std::string _side_name(int side);
  static std::string _hud_name(const std::string& full);
  std::string _end_sentence(int turns) const;
  // The message of a puzzle's turn: its text, then the turns left, with one full stop.
  static std::string puzzle_prompt(const std::string& text, int turns_left);
  int _ai_level(int side);
  int _ai_hand_bonus();
  void _apply_look();
  // Puts a new state in place: every sequence of the old one stops at its next wait, and
  // its searches are stopped and joined.
  void _replace_state(GameState next);
  MatchToken _token() const { return {game_id, state_serial}; }
  bool _live(const MatchToken& t) const { return t == _token(); }

  // ---- the one path of every move of a match (match/move_path.cpp) ----
  // Where a move comes from: the local hand, the computer's search or the network peer.
  enum class Driver : uint8_t { local, computer, remote };
  // What became of a move: played; refused by the rules (nothing changed, nothing sent); or
  // not played because the match was left while it was shown.
  enum class Applied : uint8_t { played, refused, left };
  // Every driver's move goes this way: checked by the rules, sent to the peer when it is this
  // machine's (with the checksum of the state before it), shown as its driver shows it,
  // played, logged and animated. What a refusal means is the driver's to say.
  Task<Applied> _apply_move(int side, Move move, Driver driver);
  // The driver's part once its move is accepted, before it is played: the local hand closes
  // its input and flies the card; the computer and the peer show the card, or say they pass.
  Task<void> _show_move(int side, Move move, Driver driver);

  // ---- computer turn (match/computer_turn.cpp) ----
  Task<void> _ai_turn(int side);
  Task<std::optional<Move>> _think(int side);  // none when the match was left meanwhile
  void _stop_searches();

  // ---- message line, match log, banners, speech (match/match_log.cpp) ----
  void _msg(const std::string& text);
  void _log_card(CardId cid, const Events& ev, int side);
  std::string _ev_summary(const Events& evs, int actor) const;
  void _log(const std::string& s, int side = -1);
  Task<void> _banner(std::string text, int side = 0, std::string icon = "", bool ash = false);
  void _say(const std::string& line, int side = 1);
  void _hide_speech();
  void _anim_hawked();
  void _drop_in();
  Vec2 _room_center(int side, int id) const;
  Vec2 _throne_center(int side) const;

  // ---- the throne's danger (match/highlights.cpp), the sky button and the saved game's resumption
  // (shell/duel_panels.cpp) ----
  int _throne_danger(int side);  // damage the other side's next turn would deal this throne

  void _refresh_sky_button();
  void _continue_game();

  // ---- the network game (net/net_game.cpp): the LAN screens, the start of a network
  // match, the remote player's driver; the connection and its messages are the session's ----
  static std::unique_ptr<NetSession::Owner> make_net_link(Main& main);
  std::unique_ptr<NetSession::Owner> net_link_;  // what the session asks of this controller
  NetSession net;
  void _lan_host();
  void _lan_join(const std::string& ip);
  void _net_close();
  bool _net_open() const;
  void _net_lost_panel();
  void _lan_start();
  void _lan_begin(int64_t seed, std::string mood);
  void _net_msg(const Record& m);
  void _net_send(const Record& move);
  int64_t _state_sum() const;
  Task<void> _remote_turn(int side);
  void _lan_rematch();
  std::string _rematch_line() const;
  void _emote(int i);
  void _lan_quit();

  // ---- keys, gamepad, hints, speed and the tutorial pointer (match/keys_hints.cpp) ----
  void _on_pad(PadButton b);
  void _key(int k);  // a key press pushed into the input stream
  int _hovered_target() const;
  int _target_under_mouse() const;
  Rect2 _col_band(int s, int col) const;
  int _target_room_id(int s, const Target& tg, const CardDef& card) const;
  void _point_at(const std::string& what);
  void _pad_highlight();  // the pad's focus ring on the hand or the target
  void _hint();
  Task<void> _hint_task();
  std::string _hint_reason(const Move& a) const;
  // The reason given with a hinted move: the move played on a copy of `g`.
  static std::string hint_reason(const GameState& g, int side, const Move& a);
  void _apply_speed();
  void _on_speed();
  Vec2 last_mouse;

  // ---- highlights, effect previews and threat forecast (match/highlights.cpp) ----
  struct PreviewMark {
    int side = 0, room = 0;
    std::string text;
  };
  using Preview = std::vector<PreviewMark>;  // in the order the rooms first appear
  struct ThreatSrc {
    int src = -1;      // the acting room, -1 for the lord's power
    std::string kind;  // its kind's key, or "power"
    int dmg = 0, loss = 0;
  };
  struct ThreatEntry {
    int room = 0;
    int dmg = 0, pois = 0;
    std::vector<ThreatSrc> src;
  };
  using ThreatMap = std::vector<ThreatEntry>;  // rooms in the order they are first hit
  static const std::vector<std::pair<RoomKind, std::string_view>> THREAT_ACTS;
  static const ThreatEntry* threat_of(const ThreatMap& m, int id);
  void _update_highlights();
  void _hover_highlights();
  const Preview& _effect_preview(int idx, CardId cid, Target target = {});
  static Preview effect_preview(const GameState& g, int side, int idx, const Target& target);
  std::string _preview_text(const CardDef& card, const RoomView& v) const;
  int _walled(int side, int dmg) const;
  ThreatMap _threats(int attacker);
  static ThreatMap threats(const GameState& g, int attacker);
  const ThreatMap& _threats_cached(int attacker);
  static void _threat_event(ThreatMap& out, const GameEvent& e, int op, int src,
                            std::string_view kind);
  std::string _threat_text(int tside, int id);
  struct FxMemoKey {
    uint64_t serial = 0;
    const GameState* state = nullptr;
    int cid = -1, idx = -1, actions = 0, turn = 0, hand = 0;
    Target target;
    bool operator==(const FxMemoKey&) const = default;
  };
  FxMemoKey _fx_memo_key;
  Preview _fx_memo;
  bool fx_memo_valid_ = false;
  std::array<std::optional<ThreatMap>, 2> _threat_memo;
  const GameState* _threat_state = nullptr;
  uint64_t _threat_serial = ~uint64_t{0};
  double _threat_time = 0;

  // ---- overlay drawing and tooltips (match/overlay.cpp) ----
  static constexpr std::string_view TIP_TITLE = "f5d061", TIP_GOLD = "ffd25a", TIP_GOOD = "8ae07a",
                                    TIP_BAD = "ff8a7a", TIP_TAG = "a8c8f8";
  void _draw_overlay(DrawTarget& ci);
  bool _overlay_hidden() const;
  void _dashed_arrow(DrawTarget& ci, Vec2 from, Vec2 to, const Color& c);
  void _update_tooltip();
  void _panel_card_tip();
  void _draw_weather(DrawTarget& ci);  // vignette, lightning, rain, fog, leaves, night glows
  void _draw_ghosts(DrawTarget& ci);   // what a card on one of the player's columns would do
  void _ghost_tag(DrawTarget& ci, const Rect2& cell, const std::string& text);
  std::string _room_tooltip(const RoomView& v, int fs);
  void _tip_set(const std::string& text);
  void _tip_place(Vec2 p);  // at p, kept on screen
  static std::string _brief(CardId cid);
  // The "Charivari" card's line of the moment for `side`: the enemy throne against the third
  // of its real maximum, and the lead in cells.
  static std::string charivari_now(const GameState& g, int side);
  static std::string tip_bbcode(const std::string& text);
  static std::string color_values(const std::string& ln);
  std::string _tip_raw;

  // ---- event animation (match/animate.cpp) ----
  static constexpr const char* HINT = "Touche une carte pour la jouer :\nton tour finit aussitôt.";
  // How long "Tu rejoues !" (or the other side's "… rejoue !") stays, in game time, before the
  // next action's message.
  static constexpr double REPLAY_SHOWN = 0.8;
  // The drivers and animations stop when their state was replaced; the sequences that
  // outlive one state (the collapse, the fireworks) when the match changed.
  bool _replaced(const MatchToken& t) const { return t.serial != state_serial; }
  bool _match_changed(const MatchToken& t) const { return t.game_id != game_id; }
  // Shows the rules' events in order, then brings both castles and the HUD in line with the
  // state once. Returns at once, leaving the views as they are, when the state is replaced.
  Task<void> _animate(Events evs);
  Task<void> _present(GameEvent ev);

 private:
  // The families of events that _present shows.
  Task<void> _present_reward(GameEvent ev);
  Task<void> _present_draw(GameEvent ev);
  Task<void> _present_room_mark(GameEvent ev);
  Task<void> _present_call(GameEvent ev);

 public:
  void _anim_gold(GameEvent ev);
  Task<void> _anim_steal(GameEvent ev);
  Task<void> _anim_build(GameEvent ev);
  Task<void> _anim_people(GameEvent ev);
  Task<void> _anim_heal(GameEvent ev);
  Vec2 _gold_counter_pos(int side) const;
  Task<void> _celebrate_alliances(int side, int id);
  // Every sound of a match; `sound_trace`, when set, records each (tests).
  void _sound(const std::string& name, double pitch = 1.0);
  std::vector<std::pair<std::string, double>>* sound_trace = nullptr;
  static Task<void> _wait(double seconds);
  void _update_tension();
  void _shake(double amount);
  void _buzz(int ms);

  // ---- hits, destruction and falls (match/hits.cpp) ----
  Task<void> _anim_hit(GameEvent ev);

 private:
  // The parts of a hit. A sequence that returns false saw the state replaced at one of its
  // waits: its caller returns at once.
  struct HitAim;
  Task<bool> _hit_missile(MatchToken tok, GameEvent ev, HitAim aim);
  Task<bool> _hit_from_above(MatchToken tok, GameEvent ev, HitAim aim);
  Task<bool> _hit_march(MatchToken tok, GameEvent ev, HitAim aim);
  Task<bool> _hit_calamity(MatchToken tok, GameEvent ev, HitAim aim);
  Task<bool> _hit_at_king(MatchToken tok, GameEvent ev, HitAim aim);
  void _hit_blow(const GameEvent& ev, const HitAim& aim);
  Task<void> _room_falls(MatchToken tok, GameEvent ev, HitAim aim);

 public:
  Task<void> _king_flees(int side);
  Task<void> _castle_falls(int side);
  Task<void> _fireworks(int over_side);
  Task<void> _firework(Vec2 p, Color c, int gid);
  // The card the other side plays, shown over the battlefield (match/move_path.cpp).
  Task<void> _show_played(CardId cid, int side);

  // ---- HUD refresh (match/hud.cpp) ----
  void _refresh_hud();
  bool power_hot = false,
       my_power_hot = false;  // a power is due at the next turn: its label pulses

  // ---- hand, selection, targeting and play (match/hand.cpp) ----
  void _rebuild_hand(int fresh_from = -1);
  void _refresh_playable();
  // The selected card as the rules would play it now; null when nothing is selected.
  const CardDef* _selected_card() const;
  int _target_side() const;
  void _on_card_clicked(CardView* cv, MouseButton button);
  void _select_card(int idx);
  void _cancel_selection();
  bool _stopped(int side) const;
  std::string _pass_line(int side) const;
  Task<void> _human_pass();
  Task<void> _play(int idx, Target target);
  Vec2 _target_point(CardId cid, Target target) const;
  // A click on the battlefield while a card is selected: the target under the pointer (the
  // index into `targets`, -1 for none) is played, a click beside every target cancels.
  int _target_under_mouse(Vec2 screen) const;
  bool _battlefield_press(const InputEvent& e);
  Task<void> _fly_to_target(CardId cid, Vec2 from, Vec2 to);
  // The prompt that asks for a target of the card, and the refusal of a card without one.
  static std::string _target_prompt(const GameState& g, int side, const CardDef& c);
  static std::string _no_target_text(const GameState& g, int side, const CardDef& c);

  bool unhandled_input(const InputEvent& e) override;

 private:
  bool started_ = false;
};

}  // namespace vorlanes
