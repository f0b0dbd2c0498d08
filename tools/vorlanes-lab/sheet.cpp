// "sheet": contact sheets of the pixel art, every picture at 4× with its label, as PNG files.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "art/art.h"
#include "campaign/campaign.h"
#include "lab.h"
#include "platform/draw_target.h"
#include "platform/record.h"
#include "rules/cards.h"

using namespace vorlanes;

namespace {

constexpr int SCALE = 4;
constexpr int SHEET_W = 640;
const Color BACKDROP = rgb(0x4a4a5e);
const Color LABEL = rgb(0xe8e4f0);

// Pictures laid out left to right in rows, each with its label below it.
class Sheet {
 public:
  explicit Sheet(std::string name) : name_(std::move(name)) {}

  void add(std::string label, const Image& img) {
    // The font has no underscore: keys are labelled with spaces.
    std::replace(label.begin(), label.end(), '_', ' ');
    items_.push_back({label, img, false});
    if (img.width() > 0) {
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if (img.get(x, y) == Rgba8{255, 0, 255, 255}) ++magenta_;
    }
    ++images_;
  }
  void add(const std::string& label, const TextureRef& t) { add(label, t ? t->image() : Image()); }
  // Starts a new row with a heading.
  void heading(const std::string& text) { items_.push_back({text, Image(), true}); }

  int images() const { return images_; }
  long magenta() const { return magenta_; }

  bool write(const std::filesystem::path& dir, std::string& error) const {
    // Lay out once to know the height, then paint.
    std::vector<Vec2> at(items_.size());
    int x = 4, y = 4, row_h = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
      const Item& it = items_[i];
      const int lw = static_cast<int>(Art::text_width(it.label));
      if (it.heading) {
        y += row_h + (i ? 6 : 0);
        x = 4;
        at[i] = {static_cast<float>(x), static_cast<float>(y)};
        y += 14;
        row_h = 0;
        continue;
      }
      const int w = std::max(it.img.width(), lw), h = it.img.height() + 14;
      if (x + w > SHEET_W - 4 && x > 4) {
        x = 4;
        y += row_h + 4;
        row_h = 0;
      }
      at[i] = {static_cast<float>(x), static_cast<float>(y)};
      x += w + 8;
      row_h = std::max(row_h, h);
    }
    const int width = SHEET_W;
    const int height = y + row_h + 4;
    Image sheet(width, height, BACKDROP.to8());
    DrawTarget target(sheet);
    target.set_exact_fills(true);  // as the art's canvas composites
    for (size_t i = 0; i < items_.size(); ++i) {
      const Item& it = items_[i];
      if (it.heading) {
        Art::draw_string(target, at[i] + Vec2(0, 10), it.label, 11, rgb(0xf5d061));
        continue;
      }
      sheet.blend_image(it.img, static_cast<int>(at[i].x), static_cast<int>(at[i].y));
      Art::draw_string(target, at[i] + Vec2(0, static_cast<float>(it.img.height() + 11)), it.label,
                       11, LABEL);
    }
    return sheet.scaled(SCALE).write_png((dir / (name_ + ".png")).string(), &error);
  }

 private:
  struct Item {
    std::string label;
    Image img;
    bool heading;
  };
  std::string name_;
  std::vector<Item> items_;
  int images_ = 0;
  long magenta_ = 0;
};

// A text drawn on a transparent image the size of its width, at a font size.
Image text_image(const std::string& s, int size, const Color& c) {
  const int k = size / 11;
  Image img(static_cast<int>(Art::text_width(s, size)) + k, 11 * k + k);
  DrawTarget target(img);
  target.set_exact_fills(true);  // as the art's canvas composites
  Art::text_centered(target, {img.width() / 2.0f, 5.5f * k}, s, size, c);
  return img;
}

// A lord's list of hex colours; an entry that is no text reads as magenta, which the count shows.
std::vector<ColorArg> colours(const Foe& foe, const char* key) {
  std::vector<ColorArg> out;
  if (foe.contains(key) && foe[key].is_array())
    for (const auto& c : foe[key])
      out.emplace_back(c.is_string() ? c.get<std::string>() : std::string("?"));
  return out;
}

const std::vector<std::string> ROOF_STYLES = {"",       "paysan",     "moine", "mage",
                                              "soldat", "alchimiste", "roi"};

void icon_families(Art& art, Sheet& s) {
  s.heading("Jetons du triangle et anneaux");
  for (const char* kind : {"attack", "protect", "build"}) s.add(kind, art.tri_token_tex(kind));
  s.add("anneau 0", art.tri_ring_tex(0));
  s.add("anneau 1", art.tri_ring_tex(1));
  s.add("anneau or", art.tri_ring_tex(-1));

  s.heading("Icônes du bandeau");
  for (auto key : Art::HUD_KEYS) s.add(std::string(key), art.hud_icon_tex(key));
  s.heading("Icônes agrandies (×2, ×3)");
  for (auto key : Art::HUD_KEYS) s.add(std::string(key) + " ×2", art.hud_icon_big(key, 2));
  for (const char* key : {"or", "trone", "lord_roi", "meteo_orage", "conseil", "menace"})
    s.add(std::string(key) + " ×3", art.hud_icon_big(key, 3));

  s.heading("Icônes des textes");
  for (const char* key : {"or", "pv", "carte", "degat", "action", "habitant", "gueux", "bourgeois",
                          "chevalier", "noble"})
    s.add(key, art.text_icon_tex(key));

  s.heading("Toits");
  for (int side = 0; side < 2; ++side)
    for (const auto& style : ROOF_STYLES) {
      const std::string keep = art.ROOF_STYLE[side];
      art.set_roof(side, style);
      s.add(std::to_string(side) + " " + (style.empty() ? "aucun" : style), art.roof_tex(side));
      art.set_roof(side, keep);
    }

  s.heading("Récompenses et dos de carte");
  s.add("throne", art.bonus_icon_tex("throne"));
  s.add("gold", art.bonus_icon_tex("gold"));
  s.add("dos", art.card_back_tex());

  s.heading("Médailles");
  for (const auto& e : Art::MEDAL_EMBLEMS) {
    s.add(std::string(e.id), art.medal_tex(e.id, true));
    s.add("-", art.medal_tex(e.id, false));
  }
  s.heading("Reflet (victoire, pas 0 à 13)");
  for (int step = 0; step < 14; ++step)
    s.add(std::to_string(step), art.medal_glint_tex("victoire", step));

  s.heading("Explosion et curseur");
  for (int f = 0; f < 6; ++f) s.add("boom " + std::to_string(f), art.boom_tex(f));
  for (int k = 1; k <= 3; ++k) s.add("curseur " + std::to_string(k), art.cursor_tex(k));
}

// ---- people and rooms
const std::vector<std::string> ROOM_KINDS = [] {
  std::vector<std::string> out;
  for (const RoomDef& r : CardDB::ROOMS) out.emplace_back(r.key);
  return out;
}();

// A room image with its animation drawn at the clock.
Image room_frame(const Art& art, const std::string& kind, int side, double t) {
  Image img = art.room_tex(kind, side)->image();
  DrawTarget target(img);
  target.set_exact_fills(true);  // as the art's canvas composites
  art.room_anim(target, kind, t);
  return img;
}

// Every room of both sides under the current glass, then side 1's throne in every style.
void room_family(const Art& art, Sheet& s, const std::string& title) {
  for (int side = 0; side < 2; ++side) {
    s.heading(title + ", côté " + std::to_string(side));
    for (const auto& kind : ROOM_KINDS) s.add(kind, art.room_tex(kind, side));
  }
}

void people_and_rooms(Art& art, std::vector<Sheet>& sheets) {
  const Shades3 glass = art.GLASS;
  const Shades3 night = {rgb(0x2a3466), rgb(0x6a78b0), rgb(0x8a86a8)};

  Sheet rooms("rooms");
  room_family(art, rooms, "Pièces, vitres du jour");
  art.set_glass(night[0], night[1], night[2]);
  room_family(art, rooms, "Pièces, vitres de nuit");
  art.set_glass(glass[0], glass[1], glass[2]);
  rooms.heading("Salle du trône dans chaque décor");
  for (int side = 0; side < 2; ++side)
    for (const auto& style : ROOF_STYLES) {
      const std::string keep = art.ROOF_STYLE[side];
      art.set_roof(side, style);
      rooms.add(std::to_string(side) + " " + (style.empty() ? "aucun" : style),
                art.room_tex("trone", side));
      art.set_roof(side, keep);
    }
  sheets.push_back(std::move(rooms));

  // The right castle in the third lord's colours and style, under both glasses.
  Sheet lord("rooms_lord");
  const Foe& foe = Campaign::FOES[std::min(2, Campaign::count() - 1)];
  art.set_banner(1, colours(foe, "banner"));
  art.set_stone(1, colours(foe, "stone"));
  art.set_roof(1, foe.value("portrait", ""));
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) art.set_glass(night[0], night[1], night[2]);
    lord.heading("Couleurs de " + foe.value("name", std::string("?")) +
                 (pass ? ", vitres de nuit" : ", vitres du jour"));
    for (const auto& kind : ROOM_KINDS) lord.add(kind, art.room_tex(kind, 1));
  }
  art.set_glass(glass[0], glass[1], glass[2]);
  lord.heading("Gens dans ces couleurs");
  for (const auto& p : Art::PEOPLE)
    lord.add(std::string(p.kind), art.person_tex(p.kind, 1, 0, true, 0));
  sheets.push_back(std::move(lord));
  art.set_roof(1, "");
  art.set_banner(1, {Art::ENEMY_BANNER.begin(), Art::ENEMY_BANNER.end()});
  art.set_stone(1, {Art::ENEMY_STONE.begin(), Art::ENEMY_STONE.end()});

  Sheet people("people");
  for (int skin = 0; skin < 4; ++skin) {
    people.heading("Gens, teint " + std::to_string(skin) + " (pas 0, pas 1, miroirs)");
    for (const auto& p : Art::PEOPLE)
      for (int flip = 0; flip < 2; ++flip)
        for (int frame = 0; frame < 2; ++frame)
          people.add(frame == 0 && flip == 0 ? std::string(p.kind) : "",
                     art.person_tex(p.kind, 0, frame, flip, skin));
  }
  people.heading("Côté 1");
  for (const auto& p : Art::PEOPLE)
    people.add(std::string(p.kind), art.person_tex(p.kind, 1, 0, false, 0));
  sheets.push_back(std::move(people));

  // Each animation at 8 frames a second over 8.5 s, 14 frames to a row of the strip.
  constexpr int FRAMES = 68, PER_ROW = 14;
  for (int part = 0; part < 4; ++part) {
    Sheet anims("room_anims_" + std::to_string(part + 1));
    for (size_t k = part * 7; k < ROOM_KINDS.size() && k < static_cast<size_t>(part * 7 + 7); ++k) {
      const std::string& kind = ROOM_KINDS[k];
      anims.heading(kind + ", 8 images par seconde sur 8,5 s");
      Image strip(PER_ROW * 42, (FRAMES + PER_ROW - 1) / PER_ROW * 32);
      for (int f = 0; f < FRAMES; ++f)
        strip.blend_image(room_frame(art, kind, 0, f / 8.0), (f % PER_ROW) * 42,
                          (f / PER_ROW) * 32);
      anims.add(kind, strip);
    }
    sheets.push_back(std::move(anims));
  }

  // Room cards over the card's backdrop: sky, a castle wall, grass, the room 3 pixels down.
  Sheet cards("room_cards");
  for (int side = 0; side < 2; ++side) {
    cards.heading("Cartes de pièce, côté " + std::to_string(side));
    for (const auto& kind : ROOM_KINDS) {
      Image pic(64, 36, rgb(0x8ec8e8).to8());
      art._stone_wall(pic, 0, 5, 64, 28, side);
      Art::rect(pic, 0, 33, 64, 3, rgb(0x5cb85c));
      DrawTarget target(pic);
      target.set_exact_fills(true);  // as the art's canvas composites
      art.draw_room_card(target, kind, {12, 3}, 0.0, side);
      cards.add(kind, pic);
    }
  }
  sheets.push_back(std::move(cards));
}

// ---- logo, frames, spell icons, sprites, chart, portraits
// A nine-patch image stretched to w × h: corners kept, edges and middle stretched.
Image nine_patch(const Image& src, int m, int w, int h) {
  const int sw = src.width(), sh = src.height();
  Image out(w, h);
  const int xs[3][2] = {{0, m}, {m, sw - 2 * m}, {sw - m, m}},
            xd[3][2] = {{0, m}, {m, w - 2 * m}, {w - m, m}};
  const int ys[3][2] = {{0, m}, {m, sh - 2 * m}, {sh - m, m}},
            yd[3][2] = {{0, m}, {m, h - 2 * m}, {h - m, m}};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      if (xd[i][1] > 0 && yd[j][1] > 0)
        out.blend_image(
            src.crop(xs[i][0], ys[j][0], xs[i][1], ys[j][1]).resized(xd[i][1], yd[j][1]), xd[i][0],
            yd[j][0]);
  return out;
}

// Every spell card's icon key, the promotions split by their target class.
std::vector<std::string> spell_keys() {
  std::vector<std::string> out;
  for (const CardDef& c : CardDB::CARDS) {
    if (c.type != CardType::spell) continue;
    std::string key(CardDB::effect_key(c.effect));
    if (key == "promote") key += "_" + std::string(CardDB::class_key(c.to));
    out.push_back(key);
  }
  return out;
}

void spell_family(const Art& art, Sheet& s) {
  for (const auto& key : spell_keys()) s.add(key, art.spell_tex(key));
}

void art3_sheets(Art& art, std::vector<Sheet>& sheets) {
  const Color panel_bg(0.07f, 0.05f, 0.12f, 0.95f);
  Sheet logo("logo_frames");
  logo.heading("Logo, balancement, reflet (images 0 à 15)");
  logo.add("logo", art.logo_tex());
  logo.add("balancement", art.logo_sway_tex());
  for (int f = 0; f < Art::SHINE_FRAMES; ++f)
    logo.add("reflet " + std::to_string(f), art.logo_shine_tex(f));
  logo.heading("Titres (échelle 3, 2, 1; or et cendre)");
  for (const char* t : {"OPTIONS", "UN JOUEUR", "MULTIJOUEUR", "VICTOIRE !"})
    logo.add(t, art.title_tex(t));
  for (const char* t : {"DÉFAITE", "LE SIÈGE TOMBE", "DÉFI PERDU"})
    logo.add(std::string(t) + " cendre", art.title_tex(t, 3, true));
  logo.add("Échelle 2 : Château", art.title_tex("Château", 2));
  logo.add("échelle 1", art.title_tex("ÉCHELLE UN", 1));
  logo.add("vide", art.title_tex("", 3));
  logo.heading("Cadre de panneau, boutons, petits cadres (bruts et étirés)");
  const TextureRef panel = art.panel_frame_tex(panel_bg, rgb(0xe8c060));
  logo.add("panneau", panel);
  logo.add("60 × 40", nine_patch(panel->image(), Art::FRAME_M, 60, 40));
  logo.add("120 × 70", nine_patch(panel->image(), Art::FRAME_M, 120, 70));
  logo.add("gemme verte", art.panel_frame_tex(panel_bg, rgb(0xe8c060), rgb(0x5cb85c)));
  struct Style {
    const char* name;
    Color fill, border;
    bool pressed;
  };
  const Style styles[4] = {{"normal", rgb(0x2a1d45), rgb(0x6b5a8e), false},
                           {"survol", rgb(0x3d2a63), Art::GOLD, false},
                           {"appuyé", rgb(0x1e1433), rgb(0xc8963a), true},
                           {"inactif", rgb(0x221c2e), rgb(0x3a3448), false}};
  for (const Style& st : styles) {
    const TextureRef b = art.button_tex(st.fill, st.border, st.pressed);
    logo.add(st.name, b);
    logo.add("48 × 18", nine_patch(b->image(), 4, 48, 18));
  }
  const TextureRef speech = art.small_frame_tex(rgb(0xeadcb4), rgb(0x8a6a4a));
  logo.add("bulle", speech);
  logo.add("70 × 30", nine_patch(speech->image(), 4, 70, 30));
  for (int side = 0; side < 2; ++side) {
    const TextureRef plate = art.small_frame_tex(panel_bg, art.BANNER[side][0]);
    logo.add("plaque " + std::to_string(side), plate);
    logo.add("50 × 24", nine_patch(plate->image(), 4, 50, 24));
  }
  logo.heading("Rubans, bouton de réglage, queue de bulle, lueur");
  for (const Color& base : {rgb(0x7a1f2e), art.BANNER[0][2], art.BANNER[1][2]}) {
    const TextureRef r = art.ribbon_tex(base);
    logo.add("ruban", r);
    logo.add("100 × 22", nine_patch(r->image(), Art::RIBBON_M, 100, 22));
  }
  logo.add("bouton", art.grabber_tex(false));
  logo.add("éclairé", art.grabber_tex(true));
  logo.add("queue", art.speech_tail_tex());
  logo.add("lueur", art.glow_tex());
  {
    Image dark(21 * 3, 21, rgb(0x101018).to8());
    for (int k = 0; k < 3; ++k) dark.blend_image(art.glow_tex()->image(), 21 * k, 0);
    logo.add("lueur, nuit", dark);
  }
  logo.heading("Vignettes 0.55 et 0.30");
  for (float v : {0.55f, 0.3f}) {
    Image bg(320, 180, rgb(0x8ec8e8).to8());
    bg.blend_image(art.vignette_tex(v)->image(), 0, 0);
    logo.add(std::to_string(v).substr(0, 4), bg);
  }
  sheets.push_back(std::move(logo));

  Sheet spells("spell_icons");
  spells.heading("Icônes des sorts, couleurs par défaut");
  spell_family(art, spells);
  for (int i = 0; i < Campaign::count(); ++i) {
    const Foe& foe = Campaign::FOES[i];
    art.set_banner(1, colours(foe, "banner"));
    art.set_stone(1, colours(foe, "stone"));
    spells.heading("Couleurs de " + foe.value("name", std::string("?")));
    spell_family(art, spells);
  }
  art.set_banner(1, {Art::ENEMY_BANNER.begin(), Art::ENEMY_BANNER.end()});
  art.set_stone(1, {Art::ENEMY_STONE.begin(), Art::ENEMY_STONE.end()});
  spells.heading("Clés inconnues (transparentes)");
  spells.add("promote", art.spell_tex("promote"));
  spells.add("nimporte", art.spell_tex("nimporte"));
  sheets.push_back(std::move(spells));

  Sheet sprites("sprites");
  sprites.heading("Menaces (f2f0e6, puis or), miroirs");
  for (const Color& c : {rgb(0xf2f0e6), Art::GOLD})
    for (const char* kind : {"arrow", "boulder", "sword", "bolt", "target", "potion"})
      for (bool m : {false, true}) sprites.add(m ? "-" : kind, art.threat_tex(kind, c, m));
  sprites.add("autre", art.threat_tex("autre", Art::GOLD));
  sprites.heading("Lien, flèche, dragon, bélier");
  sprites.add("lien", art.link_tex());
  sprites.add("flèche", art.tip_arrow_tex());
  for (int f = 0; f < 2; ++f) sprites.add("perché " + std::to_string(f), art.dragon_perch_tex(f));
  for (int f = 0; f < 2; ++f)
    for (bool m : {false, true})
      sprites.add("dragon " + std::to_string(f) + (m ? " miroir" : ""), art.dragon_tex(f, m));
  for (bool m : {false, true}) sprites.add(m ? "bélier miroir" : "bélier", art.ram_tex(m));
  sprites.heading("Panorama de la campagne, chaque étape (image 0)");
  for (int step = 0; step <= Campaign::count(); ++step)
    sprites.add("étape " + std::to_string(step), art.map_tex(step, 0));
  sprites.heading("Étape 0 image 1; fin, images 0 à 3");
  sprites.add("étape 0, image 1", art.map_tex(0, 1));
  for (int f = 0; f < 4; ++f)
    sprites.add("fin, image " + std::to_string(f), art.map_tex(Campaign::count(), f));
  sheets.push_back(std::move(sprites));

  Sheet charts("charts_portraits");
  charts.heading("Courbes de fin de partie");
  const std::vector<std::vector<int>> won = {{30, 30}, {30, 26}, {28, 21}, {27, 15},
                                             {24, 12}, {22, 6},  {21, 0}};
  const std::vector<std::vector<int>> lost = {{25, 30}, {22, 30}, {15, 29},
                                              {12, 27}, {4, 27},  {0, 25}};
  const std::vector<std::vector<int>> gained = {{20, 18}, {24, 18}, {31, 16}, {36, 12},
                                                {38, 9},  {40, 5},  {41, 0}};
  const std::vector<std::vector<int>> cells = {{3, 3}, {6, 4}, {9, 8}, {12, 9}, {16, 10}, {20, 12}};
  charts.add("gagnée", art.hp_chart(won, 30));
  charts.add("perdue", art.hp_chart(lost, 30));
  charts.add("trônes soignés (haut 20 donné)", art.hp_chart(gained, 20));
  charts.add("cases", art.hp_chart(cells, 20));
  charts.add("révélée 0", art.hp_chart(won, 30, 0.0f));
  charts.add("révélée 0,5", art.hp_chart(won, 30, 0.5f));
  const Image full = art.hp_chart(won, 30)->image();
  for (float f : {0.0f, 0.5f, 1.0f})
    charts.add("dévoilement " + std::to_string(f).substr(0, 3), Art::chart_reveal_image(full, f));
  charts.heading("Portraits, couleurs par défaut (normal, yeux clos, bouche ouverte)");
  for (const char* kind : {"paysan", "moine", "mage", "soldat", "alchimiste", "roi", "inconnu"}) {
    charts.add(kind, art.portrait_tex(kind));
    charts.add("-", art.portrait_blink_tex(kind));
    charts.add("-", art.portrait_talk_tex(kind));
  }
  charts.heading("Portraits des seigneurs dans leurs couleurs (×2)");
  for (int i = 0; i < Campaign::count(); ++i) {
    const Foe& foe = Campaign::FOES[i];
    art.set_banner(1, colours(foe, "banner"));
    art.set_stone(1, colours(foe, "stone"));
    const std::string kind = foe.value("portrait", "");
    charts.add(foe.value("name", std::string("?")), art.portrait_tex(kind)->image().scaled(2));
    charts.add("-", art.portrait_blink_tex(kind)->image().scaled(2));
    charts.add("-", art.portrait_talk_tex(kind)->image().scaled(2));
  }
  art.set_banner(1, {Art::ENEMY_BANNER.begin(), Art::ENEMY_BANNER.end()});
  art.set_stone(1, {Art::ENEMY_STONE.begin(), Art::ENEMY_STONE.end()});
  sheets.push_back(std::move(charts));
}

int cmd_sheet(const lab::Args& args) {
  std::string bad;
  if (!lab::check_options(args, {"--out"}, {}, bad)) return lab::fail(bad);
  bool ok = true;
  const std::string out = lab::opt(args, "--out", "", ok);
  if (!ok || out.empty()) return lab::fail("sheet: --out DIR is required");
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) return lab::fail("sheet: cannot create " + out + ": " + ec.message());

  std::vector<Sheet> sheets;
  Art art;  // the default side colours, glass and roofs; the sheets change them and set them back

  Sheet font("font");
  font.heading("Atlas de la police");
  const Image& atlas = Art::font().atlas()->image();
  font.add("atlas " + std::to_string(atlas.width()) + " × " + std::to_string(atlas.height()),
           atlas);
  const Color ink = rgb(0xf2f0e6);
  for (int size : {11, 22, 33}) {
    font.heading("Taille " + std::to_string(size));
    font.add("titre", text_image("Duel de châteaux sur deux montagnes", size, ink));
    font.add("accents", text_image("é è ê ë à â ù û ü ô ö ç î ï", size, ink));
    font.add("capitales", text_image("É È Ê À Ç Ô Œ œ", size, ink));
    font.add("prix", text_image("Ça coûte 12 or !", size, ink));
  }
  font.heading("Alphabet");
  font.add("capitales", text_image("ABCDEFGHIJKLMNOŒPQRSTUVWXYZ", 11, ink));
  font.add("minuscules", text_image("abcdefghijklmnoœpqrstuvwxyz ı", 11, ink));
  font.add("chiffres", text_image("0123456789 .,:;!?'\"-+=/()%·×", 11, ink));
  font.add("extra", text_image("• « » … — < > * ’ – °", 11, ink));
  font.add("phrase", text_image("« Où est l’œuvre ? » — Le maître jette 3 × 5 dés…", 11, ink));
  font.add("phrase", text_image("Gagnez +2 PV ; perdez 10 % (forêt, fêtes, naïve).", 11, ink));
  sheets.push_back(std::move(font));

  Sheet plates("plates");
  for (int kind = 0; kind < 3; ++kind) {
    plates.heading("Plaques de coût, sorte " + std::to_string(kind));
    for (int cost = 0; cost <= 40; ++cost)
      plates.add(std::to_string(cost), art.cost_plate_tex(cost, kind));
  }
  sheets.push_back(std::move(plates));

  Sheet sides("icons_sides");
  icon_families(art, sides);
  sheets.push_back(std::move(sides));

  // A lord's colours on the right castle (the third lord of the campaign), then every lord's
  // roof in its own colours and style.
  Sheet lord("icons_lord");
  const int chosen = std::min(2, Campaign::count() - 1);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < Campaign::count(); ++i) {
      if (pass == 0 && i != chosen) continue;
      const Foe& foe = Campaign::FOES[i];
      art.set_banner(1, colours(foe, "banner"));
      art.set_stone(1, colours(foe, "stone"));
      const std::string portrait = foe.value("portrait", "");
      if (pass == 0) {
        lord.heading("Couleurs de " + foe.value("name", std::string("?")));
        icon_families(art, lord);
        lord.heading("Toits des seigneurs");
      } else {
        art.set_roof(1, portrait);
        lord.add(foe.value("name", std::string("?")), art.roof_tex(1));
        lord.add("lord " + portrait, art.hud_icon_big("lord_" + portrait, 2));
        lord.add("anneau", art.tri_ring_tex(1));
        art.set_roof(1, "");
      }
    }
  }
  sheets.push_back(std::move(lord));
  art.set_banner(1, {Art::ENEMY_BANNER.begin(), Art::ENEMY_BANNER.end()});
  art.set_stone(1, {Art::ENEMY_STONE.begin(), Art::ENEMY_STONE.end()});

  people_and_rooms(art, sheets);

  art3_sheets(art, sheets);

  int images = 0;
  long magenta = 0;
  for (const Sheet& s : sheets) {
    std::string error;
    if (!s.write(out, error)) return lab::fail("sheet: " + error);
    images += s.images();
    magenta += s.magenta();
  }
  std::printf("images: %d\n", images);
  std::printf("magenta_pixels: %ld\n", magenta);
  return 0;
}

LAB_COMMAND("sheet", "--out DIR   PNG contact sheets of the font, cost plates and icons",
            cmd_sheet);

}  // namespace
