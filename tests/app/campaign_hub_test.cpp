// The campaign's home screens: the hub, the domain, the hero and the journal. Their buttons
// and the back request, each building and talent operation with its refusals, the journal's
// lists and counts, and a campaign that survives a restart after every change.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "art/art.h"
#include "campaign/campaign_data.h"
#include "game.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "temp_home.h"

namespace vorlanes {
namespace {

using test::Game;
using Sounds = std::vector<std::pair<std::string, double>>;

// A button's lines on one line, the no-break spaces of the wrapping as plain ones.
std::string flat(std::string t) {
  std::replace(t.begin(), t.end(), '\n', ' ');
  for (size_t p; (p = t.find("\u00a0")) != std::string::npos;) t.replace(p, 2, " ");
  return t;
}

class CampaignHubTest : public test::TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    boot();
  }
  void TearDown() override {
    if (m) m->sound_trace = nullptr;
    g.reset();
    TempHome::TearDown();
  }
  void boot() {
    if (m) m->sound_trace = nullptr;
    g.reset();
    g = std::make_unique<Game>();
    m = g->main;
    m->sound_trace = &sounds;
  }
  // The campaign as a new controller reads it back from the settings file.
  Record restarted() {
    boot();
    return m->campaign.to_dict();
  }
  // A campaign whose domain is open, with a purse to spend.
  void open_domain(int64_t gold = 300, int64_t essence = 5) {
    m->campaign.done.add("q_greniers");
    m->campaign.gold = gold;
    m->campaign.essence = essence;
    m->_save_settings();
  }

  // Lets the panel settle, then clicks the middle of a control as a player would.
  void click(UiControl* c) {
    g->host.step(20);
    ASSERT_TRUE(c->visible_in_tree());
    const Rect2 r = c->global_rect();
    g->host.click({r.x + r.w / 2, r.y + r.h / 2});
    g->host.step(1);
  }
  static std::vector<Button*> buttons_of(HBoxContainer* row) {
    std::vector<Button*> out;
    for (int i = 0; i < row->child_count(); ++i)
      if (auto* b = dynamic_cast<Button*>(row->child(i)); b && b->visible) out.push_back(b);
    return out;
  }
  std::vector<Button*> loot() const { return buttons_of(m->loot_row); }
  std::vector<Button*> upgrades() const {
    return m->camp_row->visible ? buttons_of(m->camp_row) : std::vector<Button*>{};
  }
  // The texts of the panel's four buttons, "" for a hidden one.
  std::vector<std::string> panel_buttons() const {
    std::vector<std::string> out;
    for (Button* b : {m->panel_button, m->panel_button2, m->panel_button3, m->panel_button4})
      out.push_back(b->visible ? b->text : "");
    return out;
  }
  Button* panel_button(int i) const {
    Button* all[] = {m->panel_button, m->panel_button2, m->panel_button3, m->panel_button4};
    return all[i];
  }
  bool played(const std::string& name) const {
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const auto& s) { return s.first == name; });
  }
  bool body_has(const std::string& text) const {
    return m->panel_body->text.find(text) != std::string::npos;
  }

  std::unique_ptr<Game> g;
  Main* m = nullptr;
  Sounds sounds;
};

// ---- the screen graph ----

TEST_F(CampaignHubTest, EachButtonLeadsToItsScreen) {
  using K = PanelKind;
  struct Row {
    PanelKind from;
    int button;
    PanelKind to;
  };
  const Row rows[] = {
      {K::Hub, 0, K::Domain},  {K::Hub, 2, K::Hero},   {K::Hub, 3, K::Journal},
      {K::Domain, 0, K::Hero}, {K::Domain, 1, K::Hub}, {K::Hero, 0, K::Domain},
      {K::Hero, 1, K::Hub},
  };
  auto open = [&](PanelKind screen) {
    if (screen == K::Hub) m->_campaign_hub();
    if (screen == K::Domain) m->_campaign_domain();
    if (screen == K::Hero) m->_campaign_hero();
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row " + std::to_string(&r - rows) + ", button " + std::to_string(r.button));
    open(r.from);
    ASSERT_TRUE(m->panel_is(r.from)) << m->panel_title->text;
    click(panel_button(r.button));
    EXPECT_TRUE(m->panel_is(r.to)) << m->panel_title->text;
  }
  // Each screen's buttons, the market still closed.
  m->_campaign_hub();
  EXPECT_EQ(panel_buttons(), (std::vector<std::string>{"Domaine", "Carte", "Héros", "Journal"}));
  m->_campaign_domain();
  EXPECT_EQ(panel_buttons(), (std::vector<std::string>{"Héros", "Vorlane", "", ""}));
  m->_campaign_hero();
  EXPECT_EQ(panel_buttons(), (std::vector<std::string>{"Domaine", "Vorlane", "", ""}));
  m->_campaign_journal();
  EXPECT_EQ(panel_buttons(), (std::vector<std::string>{"Carte", "", "", ""}));
  // Once the col is won the market is open, and the hub leads there instead of the journal.
  m->campaign.done.add("q_greniers");
  m->campaign.done.add("q_col");
  m->_campaign_hub();
  EXPECT_EQ(panel_buttons(), (std::vector<std::string>{"Domaine", "Carte", "Héros", "Marché"}));
}

TEST_F(CampaignHubTest, TheBackRequestPressesCarteAndNothingOnDomainAndHero) {
  int pressed = -1;  // the panel button the request pressed (its text changes with the screen)
  for (int i = 0; i < 4; ++i) panel_button(i)->pressed.connect([&pressed, i] { pressed = i; });
  struct Row {
    const char* title;
    int presses;  // the "Carte" button, -1 for nothing
  };
  const Row rows[] = {{"TON VORLANE", 1}, {"JOURNAL", 0}, {"DOMAINE", -1}, {"HÉROS", -1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.title);
    const std::string t = r.title;
    if (t == "TON VORLANE") m->_campaign_hub();
    if (t == "JOURNAL") m->_campaign_journal();
    if (t == "DOMAINE") m->_campaign_domain();
    if (t == "HÉROS") m->_campaign_hero();
    g->host.step(20);
    if (r.presses >= 0) {
      ASSERT_EQ(panel_button(r.presses)->text, "Carte");
    }
    pressed = -1;
    g->host.tree().back_requested.emit();
    g->host.step(1);
    EXPECT_EQ(pressed, r.presses);
    if (r.presses < 0) {
      EXPECT_EQ(m->panel_title->text, r.title);
    }
  }
}

// "Carte" and "Marché" open the screens of the map and its market; they only show once those
// screens exist in this build.
TEST_F(CampaignHubTest, CarteOpensTheMapAndMarcheTheMarket) {
  m->campaign.done.add("q_greniers");
  m->campaign.done.add("q_col");
  m->_campaign_hub();
  m->_campaign_map();
  if (m->panel_is(PanelKind::Hub)) GTEST_SKIP() << "the map screen is not in this build";
  // "Carte" is the hub's second button and the journal's first.
  m->_campaign_hub();
  click(panel_button(1));
  EXPECT_TRUE(m->panel_is(PanelKind::CampaignMap));
  m->_campaign_journal();
  click(panel_button(0));
  EXPECT_TRUE(m->panel_is(PanelKind::CampaignMap));
  m->_campaign_hub();
  click(panel_button(3));
  EXPECT_TRUE(m->panel_is(PanelKind::Market));
}

// ---- the hub ----

TEST_F(CampaignHubTest, TheHubSumsUpTheHeroAndTheDomain) {
  m->_campaign_hub();
  const std::string text = rec_str(rec_obj(CampaignData::LOCATIONS, "vorlane"), "text");
  EXPECT_EQ(m->panel_body->text,
            text + "\n\n" + m->_campaign_status() + "\nSalles du domaine en service : aucune.");
  m->campaign.xp = 40;  // level 2: one point to spend
  m->campaign.essence = 2;
  m->campaign.gold = 7;
  m->campaign.buildings.set("comptoir_dom", 1);
  m->campaign.buildings.set("forge_dom", 2);
  m->campaign.in_service = {"comptoir_dom", "forge_dom"};
  m->campaign.throne = 8;
  m->_campaign_hub();
  EXPECT_EQ(m->panel_body->text,
            text +
                "\n\nNiveau 2 (40/100 XP) · 7 or · 2 essences · 1 point de talent à dépenser"
                "\nSalles du domaine en service : Comptoir, Forge."
                "\nRemparts : +8 PV au trône dans chaque duel.");
}

// ---- the domain ----

TEST_F(CampaignHubTest, TheDomainStaysShutUntilTheCombesAreWon) {
  m->campaign.gold = 500;
  m->campaign.essence = 5;
  m->_campaign_domain();
  EXPECT_TRUE(body_has("\nLe domaine s'ouvre quand les Combes sont à toi."));
  EXPECT_TRUE(body_has("En service : 0 sur 2."));
  EXPECT_TRUE(body_has("\nTon or : 500 · essence : 5."));
  ASSERT_EQ(loot().size(), 3u);
  g->host.step(20);
  const char* texts[] = {"Forge À bâtir : 40 or", "Corps de garde À bâtir : 45 or",
                         "Comptoir À bâtir : 40 or"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(flat(loot()[i]->text), texts[i]);
    EXPECT_TRUE(loot()[i]->disabled);
    EXPECT_NE(loot()[i]->icon, nullptr);  // the room's picture
    EXPECT_EQ(loot()[i]->size(), Vec2(72, 96));
  }
  EXPECT_FALSE(m->camp_row->visible);
  EXPECT_EQ(m->loot_row->separation, 16);
  // A press on a disabled building is no press.
  const Record before = m->campaign.to_dict();
  click(loot()[0]);
  EXPECT_EQ(m->campaign.to_dict(), before);
  EXPECT_FALSE(played("build"));
}

TEST_F(CampaignHubTest, BuildServeRestAndRaiseEachSurviveARestart) {
  open_domain(300, 5);
  m->_campaign_domain();
  EXPECT_FALSE(body_has("Le domaine s'ouvre"));
  auto building = [&](int i) { return loot().at(static_cast<size_t>(i)); };
  auto text_of = [&](int i) { return flat(building(i)->text); };
  struct Step {
    const char* what;
    int press;  // the building pressed (0 forge, 1 guard house, 2 counting house)
    bool ok;    // the campaign accepted it
    std::vector<std::string> serving;
    int64_t gold;
  };
  const Step steps[] = {
      {"build the forge, in service", 0, true, {"forge_dom"}, 260},
      {"build the guard house, in service", 1, true, {"forge_dom", "garde_dom"}, 215},
      {"build the counting house, no slot left: at rest", 2, true, {"forge_dom", "garde_dom"}, 175},
      {"the counting house into service: refused", 2, false, {"forge_dom", "garde_dom"}, 175},
      {"the forge to rest", 0, true, {"garde_dom"}, 175},
      {"the counting house into service", 2, true, {"garde_dom", "comptoir_dom"}, 175},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    m->_campaign_domain();
    const Record before = m->campaign.to_dict();
    const std::string body = m->panel_body->text;
    std::vector<std::string> texts;
    for (Button* b : loot()) texts.push_back(b->text);
    sounds.clear();
    click(building(s.press));
    EXPECT_TRUE(played(s.ok ? "build" : "error"));
    EXPECT_FALSE(played(s.ok ? "error" : "build"));
    EXPECT_EQ(m->panel_title->text, "DOMAINE");
    EXPECT_EQ(m->campaign.in_service, s.serving);
    EXPECT_EQ(m->campaign.gold, s.gold);
    if (!s.ok) {
      // The domain screen comes back as it was.
      EXPECT_EQ(m->campaign.to_dict(), before);
      EXPECT_EQ(m->panel_body->text, body);
      std::vector<std::string> now;
      for (Button* b : loot()) now.push_back(b->text);
      EXPECT_EQ(now, texts);
    }
    const Record now = m->campaign.to_dict();
    EXPECT_EQ(restarted(), now);
  }
  m->_campaign_domain();
  EXPECT_TRUE(body_has("En service : 2 sur 2."));
  EXPECT_EQ(text_of(0), "Forge Niveau 1. Au repos");
  EXPECT_EQ(text_of(2), "Comptoir Niveau 1. En service");
  // Three upgrades below the row, one per building at level 1.
  ASSERT_EQ(upgrades().size(), 3u);
  EXPECT_EQ(upgrades()[0]->text, "Forge niveau 2 : 60 or, 1 essence");
  EXPECT_EQ(upgrades()[1]->text, "Corps de garde niveau 2 : 65 or, 1 essence");
  g->host.step(20);
  EXPECT_GE(upgrades()[0]->size().y, 28);
  EXPECT_EQ(upgrades()[0]->focus_mode, FocusMode::None);
  // Raise the forge: it leaves the upgrades; the purse pays gold and essence.
  sounds.clear();
  click(upgrades()[0]);
  EXPECT_TRUE(played("build"));
  EXPECT_EQ(m->campaign.buildings.get("forge_dom"), 2);
  EXPECT_EQ(m->campaign.gold, 115);
  EXPECT_EQ(m->campaign.essence, 4);
  EXPECT_EQ(text_of(0), "Forge Niveau 2. Au repos");
  ASSERT_EQ(upgrades().size(), 2u);
  EXPECT_EQ(upgrades()[0]->text, "Corps de garde niveau 2 : 65 or, 1 essence");
  const Record now = m->campaign.to_dict();
  EXPECT_EQ(restarted(), now);
}

TEST_F(CampaignHubTest, AnUpgradeBeyondThePurseIsRefused) {
  open_domain(40, 0);
  m->campaign.build("forge_dom");
  m->_save_settings();
  m->_campaign_domain();
  ASSERT_EQ(upgrades().size(), 1u);
  EXPECT_TRUE(upgrades()[0]->disabled);  // no essence, no gold
  // Neither a click on it, nor a press that reaches it anyway, changes anything.
  const Record before = m->campaign.to_dict();
  const std::string body = m->panel_body->text;
  click(upgrades()[0]);
  EXPECT_FALSE(played("build"));
  upgrades()[0]->pressed.emit();
  EXPECT_TRUE(played("error"));
  EXPECT_EQ(m->panel_title->text, "DOMAINE");
  EXPECT_EQ(m->panel_body->text, body);  // the screen as it was
  ASSERT_EQ(upgrades().size(), 1u);
  EXPECT_TRUE(upgrades()[0]->disabled);
  EXPECT_EQ(m->campaign.to_dict(), before);
  EXPECT_EQ(restarted(), before);
}

TEST_F(CampaignHubTest, TheSlotTalentMakesRoomForAThirdBuilding) {
  open_domain(300, 0);
  for (const char* b : {"forge_dom", "garde_dom", "comptoir_dom"}) m->campaign.build(b);
  m->campaign.xp = 100;  // level 3: two points
  m->_campaign_domain();
  sounds.clear();
  click(loot()[2]);
  EXPECT_TRUE(played("error"));
  EXPECT_EQ(m->campaign.in_service.size(), 2u);
  m->_campaign_hero();
  click(loot()[4]);  // Intendant
  click(loot()[5]);  // Maître d'œuvre, which needs it
  EXPECT_EQ(m->campaign.talents, (std::vector<std::string>{"c1", "c2"}));
  m->_campaign_domain();
  EXPECT_TRUE(body_has("En service : 2 sur 3."));
  sounds.clear();
  click(loot()[2]);
  EXPECT_TRUE(played("build"));
  EXPECT_EQ(m->campaign.in_service,
            (std::vector<std::string>{"forge_dom", "garde_dom", "comptoir_dom"}));
  const Record now = m->campaign.to_dict();
  EXPECT_EQ(restarted(), now);
}

// ---- the hero ----

TEST_F(CampaignHubTest, LearningATalentAndItsRefusals) {
  m->campaign.xp = 40;  // level 2: one point
  m->_campaign_hero();
  EXPECT_EQ(
      m->panel_body->text,
      m->_campaign_status() +
          "\nUn point de talent par niveau gagné. Cinq points pour six talents : il faut choisir.");
  EXPECT_EQ(m->loot_row->separation, 4);
  ASSERT_EQ(loot().size(), 6u);
  // The first of each branch is open; the second needs it.
  const bool enabled[] = {true, false, true, false, true, false};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(!loot()[i]->disabled, enabled[i]) << i;
  EXPECT_EQ(loot()[1]->tooltip_text,
            "Premier sang (Guerre) : " + rec_str(rec_obj(CampaignData::TALENTS, "g2"), "text"));
  EXPECT_EQ(loot()[1]->text.substr(0, loot()[1]->text.find('\n')), "Premier sang");
  EXPECT_EQ(loot()[0]->icon, nullptr);
  // The short text shows where there is one.
  EXPECT_EQ(flat(loot()[1]->text), "Premier sang Une carte d'attaque rare à chaque récompense.");

  click(loot()[0]);
  EXPECT_TRUE(played("coin"));
  EXPECT_EQ(m->campaign.talents, (std::vector<std::string>{"g1"}));
  EXPECT_EQ(m->panel_title->text, "HÉROS");
  Button* learned = loot()[0];
  const std::string t = flat(learned->text);
  EXPECT_EQ(t.rfind("Fer de lance Appris. +1 Bélier", 0), 0u) << t;
  EXPECT_FALSE(learned->disabled);
  EXPECT_EQ(learned->color("font_color", Color()), Art::GOLD);
  EXPECT_EQ(learned->color("font_hover_color", Color()), Art::GOLD);
  // No point left: every other talent is shut, the prerequisite's follower included.
  for (int i = 1; i < 6; ++i) EXPECT_TRUE(loot()[i]->disabled) << i;
  const Record after = m->campaign.to_dict();
  EXPECT_EQ(restarted(), after);

  // A learned talent's press does nothing, not even a sound.
  m->_campaign_hero();
  sounds.clear();
  click(loot()[0]);
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(m->campaign.to_dict(), after);
  // A refused talent that a press reaches anyway: the error, and the screen as it was.
  struct Refusal {
    int button;
    int64_t xp;
    const char* what;
  };
  const Refusal refusals[] = {
      {2, 40, "no talent point left"},
      {3, 100, "its prerequisite not learned"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    m->campaign.xp = r.xp;
    m->_save_settings();
    const Record before = m->campaign.to_dict();
    m->_campaign_hero();
    const std::string body = m->panel_body->text;
    ASSERT_TRUE(loot()[r.button]->disabled);
    sounds.clear();
    loot()[r.button]->pressed.emit();
    EXPECT_TRUE(played("error"));
    EXPECT_EQ(m->panel_title->text, "HÉROS");
    EXPECT_EQ(m->panel_body->text, body);
    EXPECT_EQ(m->campaign.to_dict(), before);
    EXPECT_EQ(restarted(), before);
  }
}

// ---- the journal ----

TEST_F(CampaignHubTest, TheJournalListsOpenQuestsCountsAndTheLatestNews) {
  CampaignState& c = m->campaign;
  c.journal.clear();
  for (int i = 1; i <= 10; ++i) c.journal.push_back("Ligne " + std::to_string(i) + ".");
  c.wins = 3;
  c.losses = 1;
  m->_campaign_journal();
  EXPECT_EQ(m->panel_body->text,
            "Quêtes ouvertes :\n• Les greniers des Combes (Les Combes) — Quête principale"
            "\nQuêtes finies : 0 sur 9. Duels : 3 gagnés, 1 perdus."
            "\n\nDernières nouvelles :"
            "\nLigne 4.\nLigne 5.\nLigne 6.\nLigne 7.\nLigne 8.\nLigne 9.\nLigne 10.");
  // After the Combes, the quests they open; a short journal shows whole.
  c.done.add("q_greniers");
  c.journal = {"Une.", "Deux."};
  m->_campaign_journal();
  std::vector<std::string> open;
  for (const auto& [q, def] : CampaignData::QUESTS.items())
    if (c.quest_state(q) == "available") open.push_back(q);
  EXPECT_GE(open.size(), 2u);
  for (const std::string& q : open)
    EXPECT_TRUE(body_has("• " + rec_str(CampaignData::QUESTS[q], "title") + " (")) << q;
  EXPECT_TRUE(body_has("\nQuêtes finies : 1 sur 9."));
  EXPECT_TRUE(body_has("\n\nDernières nouvelles :\nUne.\nDeux."));
  // Every quest done: none open.
  for (const auto& [q, def] : CampaignData::QUESTS.items()) c.done.add(q);
  m->_campaign_journal();
  EXPECT_TRUE(body_has("Quêtes ouvertes :\naucune\nQuêtes finies : 9 sur 9."));
}

}  // namespace
}  // namespace vorlanes
