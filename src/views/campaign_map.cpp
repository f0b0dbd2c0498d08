/*
 * Draws the campaign map and turns pointer input into a hovered or picked place. The places and
 * roads are built once from the campaign data, and roads refer to places by index, so the order of
 * places() ties them together. The ground is painted into one texture shared by the maps, while
 * icons go through the art cache. Each paint reads the current location states, then layers
 * ground, roads, places, the target arrow, the hover label and the frame, so later layers cover
 * earlier ones. Time gathered in process() drives the moving marks.
 */
#include "views/campaign_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "art/art.h"
#include "audio/sfx.h"
#include "campaign/campaign_data.h"
#include "campaign/campaign_state.h"
#include "platform/record.h"
#include "platform/rng.h"
#include "platform/scene_tree.h"
#include "views/match_look.h"

namespace vorlanes {

namespace {

constexpr int MAP_W = CampaignData::MAP_SIZE.w, MAP_H = CampaignData::MAP_SIZE.h;

enum class PlaceState { Available, Locked, Done, Controlled };

// Any other text, the empty one included, reads as available.
PlaceState state_of(std::string_view s) {
  if (s == "locked") return PlaceState::Locked;
  if (s == "done") return PlaceState::Done;
  if (s == "controlled") return PlaceState::Controlled;
  return PlaceState::Available;
}

// Both ends are indices into places(), not ids.
struct Road {
  int a, b;
};

const std::vector<Road>& roads() {
  static const std::vector<Road> list = [] {
    std::vector<Road> out;
    const auto& ps = CampaignMap::places();
    auto index = [&](std::string_view id) {
      for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i].id == id) return static_cast<int>(i);
      return -1;
    };
    for (const auto& [a, b] : CampaignData::ROADS) {
      const int ia = index(a), ib = index(b);
      // A road naming an unknown place is dropped here, so the painter needs no test for -1.
      if (ia >= 0 && ib >= 0) out.push_back({ia, ib});
    }
    return out;
  }();
  return list;
}

// The pointer stays valid because the list behind places() is not changed once built.
const CampaignMap::Place* find_place(std::string_view id) {
  for (const auto& p : CampaignMap::places())
    if (p.id == id) return &p;
  return nullptr;
}

// A flattened dotted ellipse of 28 single pixels.
void ring(DrawTarget& ci, Vec2 c, float r, const Color& col) {
  for (int i = 0; i < 28; ++i) {
    const float a = 2 * static_cast<float>(M_PI) * static_cast<float>(i) / 28;
    // The factor 0.55 flattens the circle: radius 10 reaches 10 pixels sideways but 5.5 up and
    // down. Rounding down keeps the dots on whole pixels.
    ci.draw_rect(
        {std::floor(c.x + std::cos(a) * r), std::floor(c.y + 0.55f * std::sin(a) * r), 1, 1}, col);
  }
}

// The ground picture, the same for every map of the run: it depends on nothing.
TextureRef& ground_cache() {
  static TextureRef t;
  return t;
}

// Paints over a clear image with coordinates from 0 to 16. Later shapes cover earlier ones, so the
// order of calls matters; an unknown kind leaves the image clear.
void paint_icon(const Art& art, Image& img, std::string_view kind) {
  const Color K = Art::K, gold = Art::GOLD;
  const Shades4& stone = art.STONE[0];
  const Color banner = art.col('Q', 0);
  auto L = [](char c) { return Art::pal(c); };
  if (kind == "hub") {
    Art::box(img, 2, 8, 13, 8, stone[1]);
    for (int x : {2, 6, 10}) Art::box(img, x, 6, 3, 3, stone[1]);
    Art::box(img, 6, 4, 5, 12, stone[0]);
    Art::tri(img, {5, 4}, {11, 4}, {8, 0}, banner);
    Art::rect(img, 7, 12, 3, 4, K);
    Art::px(img, 8, 7, gold);
  } else if (kind == "village") {
    Art::box(img, 2, 9, 7, 7, L('M'));
    Art::tri(img, {1, 9}, {9, 9}, {5, 4}, L('r'));
    Art::box(img, 9, 10, 7, 6, L('B'));
    Art::tri(img, {8, 10}, {16, 10}, {12, 6}, L('R'));
    Art::px(img, 5, 12, gold);
    Art::px(img, 12, 13, gold);
  } else if (kind == "foret") {
    for (Pt top : {Pt{5, 3}, Pt{11, 5}}) {
      // The dark triangle goes first and the smaller green one over it, which leaves the outline.
      Art::tri(img, {top.x - 4, 13}, {top.x + 4, 13}, top, K);
      Art::tri(img, {top.x - 3, 12}, {top.x + 3, 12}, {top.x, top.y + 1}, L('e'));
      Art::rect(img, top.x, 13, 1, 3, L('b'));
    }
  } else if (kind == "marche") {
    Art::tri(img, {1, 8}, {15, 8}, {8, 2}, K);
    Art::tri(img, {2, 7}, {14, 7}, {8, 3}, L('r'));
    for (int x : {4, 8, 12}) Art::rect(img, x, 5, 1, 3, L('w'));
    Art::box(img, 2, 8, 13, 8, L('B'));
    Art::disc(img, 8, 12, 2.2f, gold);
  } else if (kind == "ruines") {
    Art::box(img, 5, 4, 7, 12, stone[2]);
    // Clearing has to follow the box, since it cuts a notch out of pixels already painted.
    Art::rect(img, 9, 4, 3, 4, Art::CLEAR);  // the broken top
    Art::px(img, 9, 8, K);
    Art::line(img, 7, 6, 8, 11, K);
    Art::rect(img, 7, 12, 2, 4, K);
    Art::px(img, 12, 2, L('c'));
    Art::px(img, 13, 1, L('c'));
  } else if (kind == "pont") {
    Art::box(img, 0, 8, 17, 4, stone[1]);
    Art::rect(img, 4, 11, 9, 5, rgb(0x3b6fd6));
    Art::rect(img, 4, 11, 9, 1, K);
    Art::box(img, 1, 11, 3, 5, stone[1]);
    Art::box(img, 13, 11, 3, 5, stone[1]);
    Art::px(img, 8, 6, L('o'));
    Art::px(img, 8, 5, gold);
  } else if (kind == "sanctuaire") {
    Art::box(img, 3, 8, 11, 8, rgb(0xc6cadc));
    Art::tri(img, {2, 8}, {14, 8}, {8, 3}, L('g'));
    Art::rect(img, 8, 0, 1, 4, gold);
    Art::rect(img, 7, 1, 3, 1, gold);
    Art::rect(img, 7, 11, 3, 5, K);
  } else if (kind == "marais") {
    Art::disc(img, 8, 12, 6.0f, K);
    Art::disc(img, 8, 12, 5.0f, rgb(0x2a5250));
    for (int x : {4, 8, 12}) {
      // x % 3 staggers the stems: for x at 4, 8 and 12 they start at rows 6, 7 and 5.
      Art::rect(img, x, 5 + x % 3, 1, 7, L('e'));
      Art::rect(img, x, 4 + x % 3, 1, 2, L('m'));
    }
    Art::px(img, 10, 13, L('c'));
  } else if (kind == "forteresse") {
    for (int x : {1, 4, 7, 10, 13}) {
      Art::box(img, x, 7, 3, 9, L('M'));
      Art::px(img, x + 1, 6, K);
    }
    Art::box(img, 6, 2, 5, 14, L('B'));
    Art::rect(img, 7, 1, 1, 2, K);
    Art::rect(img, 8, 0, 3, 2, L('o'));
  } else if (kind == "donjon") {
    Art::disc(img, 8, 10, 6.4f, K);
    Art::disc(img, 8, 10, 5.4f, rgb(0x6ac090));
    // The rectangles drawn next cover the disc from row 10 down, so only its upper half remains as
    // a dome.
    Art::rect(img, 2, 10, 13, 6, K);
    Art::rect(img, 3, 11, 11, 4, rgb(0x2a5a3a));
    Art::line(img, 8, 4, 8, 15, K);
    Art::px(img, 6, 7, rgb(0xc8f0d8));
  } else if (kind == "antre") {
    Art::tri(img, {0, 16}, {16, 16}, {8, 1}, K);
    Art::tri(img, {1, 15}, {15, 15}, {8, 3}, rgb(0x5e5262));
    Art::tri(img, {5, 8}, {11, 8}, {8, 3}, rgb(0xe8e8f0));  // snow
    Art::rect(img, 6, 11, 5, 5, K);
    Art::px(img, 7, 12, L('r'));
    Art::px(img, 9, 12, L('r'));
    Art::px(img, 8, 14, L('o'));
  }
}

}  // namespace

// Built on the first call and kept in the order of the location data. That order gives the indices
// used by roads() and by the state array in paint().
const std::vector<CampaignMap::Place>& CampaignMap::places() {
  static const std::vector<Place> list = [] {
    std::vector<Place> out;
    for (auto it = CampaignData::LOCATIONS.begin(); it != CampaignData::LOCATIONS.end(); ++it) {
      const Record& r = it.value();
      Place p;
      p.id = it.key();
      p.name = rec_str(r, "name");
      p.kind = rec_str(r, "kind");
      const Record& pos = rec_list(r, "pos");
      // A missing or malformed position leaves the default one in place.
      if (pos.size() >= 2 && pos[0].is_number() && pos[1].is_number())
        p.pos = {pos[0].get<float>(), pos[1].get<float>()};
      const std::string quest = rec_str(r, "quest");
      p.has_quest = !quest.empty();
      if (p.has_quest) {
        const std::string qk = rec_str(rec_obj(CampaignData::QUESTS, quest), "kind");
        // These kinds get a gold quest mark in paint(); the others get a pale blue one.
        p.main_mark = qk == "principale" || qk == "boss" || qk == "choix";
      }
      out.push_back(std::move(p));
    }
    return out;
  }();
  return list;
}

CampaignMap::CampaignMap() {
  mouse_filter = MouseFilter::Stop;
  const Vec2 size(static_cast<float>(MAP_W), static_cast<float>(MAP_H));
  custom_minimum_size = size;
  set_size(size);
}

// Applies the constructor's size and mouse filter again after the base class has entered, so
// changes made in between do not last.
void CampaignMap::on_enter() {
  UiControl::on_enter();
  const Vec2 size(static_cast<float>(MAP_W), static_cast<float>(MAP_H));
  custom_minimum_size = size;
  set_size(size);
  mouse_filter = MouseFilter::Stop;
}

std::string CampaignMap::_loc_at(Vec2 p) const {
  const Place* best = nullptr;
  float best_d = PICK_R;
  for (const Place& pl : places()) {
    // Distance is measured from 3 pixels above the place's position: one at (100, 50) is picked
    // around (100, 47). The strict comparison leaves out a point exactly PICK_R away and gives a
    // tie to the earlier place.
    const Vec2 d = p - (pl.pos - Vec2(0, 3));
    const float dist = d.length();
    if (dist < best_d) best = &pl, best_d = dist;
  }
  return best ? best->id : std::string();
}

std::string CampaignMap::_state(std::string_view loc) const {
  // With no campaign attached every place counts as available, as in paint().
  return campaign ? campaign->location_state(loc) : std::string("available");
}

void CampaignMap::set_hover(const std::string& h) {
  // Motion events repeat over the same place; this return keeps the tick to real changes. Leaving
  // a place clears the name silently.
  if (h == hovered) return;
  hovered = h;
  if (h.empty() || !tree()) return;
  if (Sfx* sfx = tree()->service<Sfx>()) sfx->play("tick");
}

// Returns true only for a left press on a place. Motion updates the hover but returns false.
bool CampaignMap::ui_input(const InputEvent& e) {
  if (e.kind == InputEvent::Kind::MouseMotion) {
    set_hover(_loc_at(e.pos));
    return false;
  }
  if (e.kind == InputEvent::Kind::MouseButton && e.pressed && e.button == MouseButton::Left) {
    const std::string l = _loc_at(e.pos);
    if (!l.empty()) {
      picked.emit(l);
      return true;
    }
  }
  return false;
}

void CampaignMap::on_mouse_exit() {
  UiControl::on_mouse_exit();
  hovered.clear();  // the name label goes with the pointer
}

void CampaignMap::process(double dt) { t += dt; }

// ---- pictures ----------------------------------------------------------------------------------

Image CampaignMap::_ground_image() {
  Image img(MAP_W, MAP_H);
  // The fixed seed makes the picture the same on each run. All random steps below share this one
  // sequence, so adding, removing or reordering a draw changes everything painted after it.
  Rng rng(GROUND_SEED);
  auto real = [&](double a, double b) { return a + (b - a) * rng.randf(); };

  // Grass: dithered, lighter toward the bottom, crossed by soft diagonal waves.
  const Rgba8 grass_lo = rgb(0x1f3324).to8(), grass_hi = rgb(0x2a4630).to8();
  for (int y = 0; y < MAP_H; ++y)
    for (int x = 0; x < MAP_W; ++x) {
      // v grows downward and the sine shifts it by up to 0.15. Comparing it with the Bayer pattern
      // blends two greens without any colour between them.
      const double v = y / 184.0 + 0.15 * std::sin(0.05 * x + 0.03 * y);
      img.set(x, y, v > 0.8 * Art::bayer(x, y) + 0.3 ? grass_hi : grass_lo);
    }

  // Peaks hanging from the top edge, taller toward the east.
  const Rgba8 rock_l = rgb(0x4a4a66).to8(), rock_r = rgb(0x3a3a52).to8();
  const Rgba8 snow_l = rgb(0xe8e8f0).to8(), snow_r = rgb(0xb8b8cc).to8(), K = Art::K.to8();
  for (int n = 0; n < 22; ++n) {
    const int cx = static_cast<int>(rng.randi_range(-10, 522));
    // The height follows the column: 18 to 28 at x = 0, 52 to 62 at x = 512.
    const int hh =
        static_cast<int>(18 + 34.0 * cx / 512 + static_cast<double>(rng.randi_range(0, 10)));
    const int half = static_cast<int>(0.9 * hh);
    for (int y = 0; y < hh; ++y) {
      // The slope widens row by row from a point at the top: with hh = 20 and half = 18, row 10
      // spans 9 pixels to each side. Snow then covers rows 0 to 5.
      const int span = static_cast<int>(static_cast<double>(y) / hh * half);
      const bool snow = y < 0.28 * hh;
      for (int x = cx - span; x <= cx + span; ++x)
        img.set(x, y, x < cx ? (snow ? snow_l : rock_l) : (snow ? snow_r : rock_r));
      // Clamping draws the outline of a peak that runs past the side in the edge column.
      img.set(std::clamp(cx - span, 0, MAP_W - 1), y, K);
      img.set(std::clamp(cx + span, 0, MAP_W - 1), y, K);
    }
  }

  // Marsh pools around the marsh.
  const CampaignMap::Place* marsh_place = find_place("marais");
  // Without a marsh the pools land far off the picture and no tree is near it. The pools still
  // take their random numbers, so the trees keep their places.
  const Vec2 marsh = marsh_place ? marsh_place->pos : Vec2(-1000, -1000);
  for (int n = 0; n < 9; ++n) {
    const float cx = marsh.x + static_cast<float>(real(-26, 26));
    const float cy = marsh.y + static_cast<float>(real(-10, 12));
    Art::disc(img, cx, cy, static_cast<float>(real(3, 6)), rgb(0x1e3a3a));
    // The inner radius is at most 3 and the outer at least 3, so the light part does not outgrow
    // the dark one.
    Art::disc(img, cx, cy, static_cast<float>(real(1.5, 3)), rgb(0x2a5250));
  }

  // The river, widening toward the bottom, with a broken light centre line.
  static constexpr std::array<Vec2, 6> RIVER = {
      {{262, 0}, {252, 36}, {246, 76}, {238, 112}, {246, 146}, {236, 184}}};
  const Rgba8 water = rgb(0x3b6fd6).to8(), glint = rgb(0x69d2e7).to8();
  for (size_t i = 0; i + 1 < RIVER.size(); ++i) {
    const Vec2 a = RIVER[i], b = RIVER[i + 1];
    // About one step per pixel of length: the first stretch is 37.4 long and gets 37 steps. RIVER
    // must not hold two points less than a pixel apart, or n would be 0 and divide below.
    const int n = static_cast<int>((b - a).length());
    for (int s = 0; s <= n; ++s) {
      const Vec2 p = a + (b - a) * (static_cast<float>(s) / static_cast<float>(n));
      // ww is the half width: 2 at the top gives 5 pixels across, and 3 from y = 92 gives 7. The
      // centre line is lit on two rows of every five.
      const int ww = static_cast<int>(2 + 2 * p.y / 184);
      const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
      for (int dx = -ww; dx <= ww; ++dx)
        img.set(px + dx, py, dx == 0 && py % 5 < 2 ? glint : water);
    }
  }

  // Fir trees, away from the river, the places and the marsh.
  const Rgba8 trunk = rgb(0x3a2a1e).to8();
  // These are 260 tries, not 260 trees. A skipped try has already drawn its two numbers and still
  // counts in k, so moving a place changes the trees around it but not the position or colour of
  // the rest.
  for (int k = 0; k < 260; ++k) {
    const int x = static_cast<int>(rng.randi_range(2, 508));
    const int y = static_cast<int>(rng.randi_range(30, 182));
    if (std::abs(x - 248) <= 12) continue;
    const Vec2 at(static_cast<float>(x), static_cast<float>(y));
    bool near = (at - marsh).length() < 34;
    for (const Place& pl : places()) near = near || (at - pl.pos).length() < 16;
    if (near) continue;
    const Rgba8 c = (k % 3 == 0 ? rgb(0x24502e) : rgb(0x16301e)).to8();
    // From the top: one pixel, two rows of three, two rows of five, then the trunk at y + 1.
    img.set(x, y - 4, c);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = 0; dy < 2; ++dy) img.set(x + dx, y - 3 + dy, c);
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = 0; dy < 2; ++dy) img.set(x + dx, y - 1 + dy, c);
    img.set(x, y + 1, trunk);
  }
  return img;
}

Image CampaignMap::_icon_image(const Art& art, std::string_view kind, bool dim) {
  Image img = Art::_img(ICON, ICON);
  paint_icon(art, img, kind);
  if (dim) {
    // A dark silhouette that keeps its outlines.
    const Rgba8 K = Art::K.to8(), shade = rgb(0x2c2a3c).to8();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const Rgba8 p = img.get(x, y);
        // Clear pixels and those in the outline colour are left alone, so the shape stays
        // readable.
        if (p.a != 0 && !(p == K)) img.set(x, y, shade);
      }
  }
  return img;
}

TextureRef CampaignMap::_ground() {
  TextureRef& t = ground_cache();
  // Painted on first use and then reused by every map, which keeps the slow pixel loops out of
  // later frames.
  if (!t) t = Texture::make(_ground_image());
  return t;
}

TextureRef CampaignMap::_icon(const Art& art, std::string_view kind, bool dim) {
  // A side-coloured key: painted again after a change of the sides' colours.
  std::string key = "map_icon_" + std::string(kind);
  // The suffix keeps the dark and the coloured icon of one kind apart in the cache.
  if (dim) key += "_d";
  // The painter captures a reference and a string view, so it must run while the caller's art and
  // text still exist.
  return art._cached(key, [&art, kind, dim] { return _icon_image(art, kind, dim); });
}

// ---- painting ----------------------------------------------------------------------------------

void CampaignMap::paint(DrawTarget& ci) {
  const MatchLook* lk = look_for(*this, look);
  if (!lk) return;
  const Art& art = lk->art;
  const auto& ps = places();
  // Each place's state once per frame; the roads read them too.
  std::array<PlaceState, 32> st{};
  // At most 32 places are drawn. Roads with an end beyond that are skipped below, which keeps
  // every index into st in range.
  const size_t n_places = std::min(ps.size(), st.size());
  for (size_t i = 0; i < n_places; ++i)
    st[i] = campaign ? state_of(campaign->location_state(ps[i].id)) : PlaceState::Available;

  ci.draw_texture(_ground(), {0, 0});

  const Color road = rgb(0xe0c080), road_shadow = Art::K.with_alpha(0.6f), closed = rgb(0x4a5a44);
  for (const Road& r : roads()) {
    if (static_cast<size_t>(std::max(r.a, r.b)) >= n_places) continue;
    const bool open = st[r.a] != PlaceState::Locked && st[r.b] != PlaceState::Locked;
    const Vec2 A = ps[r.a].pos, B = ps[r.b].pos;
    const int n = static_cast<int>((B - A).length() / 3);
    // Dots lie about 3 pixels apart, and two steps are left out at each end to clear the icons. A
    // 60 pixel road has n = 20 and dots 2 to 18; below n = 4 the loop does not run, so n = 0 never
    // divides. A closed road shows just the even steps.
    for (int i = 2; i <= n - 2; ++i) {
      const Vec2 q = A + (B - A) * (static_cast<float>(i) / static_cast<float>(n));
      const Vec2 p(std::floor(q.x), std::floor(q.y));
      if (open) {
        ci.draw_rect({p.x + 1, p.y + 1, 2, 2}, road_shadow);
        ci.draw_rect({p.x, p.y, 2, 2}, road);
      } else if (i % 2 == 0) {
        ci.draw_rect({p.x, p.y, 1, 1}, closed);
      }
    }
  }

  const Color gold = Art::GOLD, banner = art.col('Q', 0);
  const float tf = static_cast<float>(t);
  for (size_t i = 0; i < n_places; ++i) {
    const Place& pl = ps[i];
    const Vec2 P = pl.pos;
    // The icon's corner, set so that the place's position falls 8 pixels in and 13 down.
    const Vec2 Q(std::floor(P.x - 8), std::floor(P.y - 13));
    if (st[i] == PlaceState::Available && pl.kind != "hub" && pl.kind != "marche") {
      // k swings between 0 and 1, so the ring's radius moves from 9 to 10 and its opacity from 0.5
      // to 0.9.
      const float k = 0.5f + 0.5f * std::sin(4 * tf);
      ring(ci, P + Vec2(0, 1), 9 + k, gold.with_alpha(0.5f + 0.4f * k));
    }
    if (pl.id == hovered) ring(ci, P + Vec2(0, 1), 10, Color::white());
    ci.draw_texture(_icon(art, pl.kind, st[i] == PlaceState::Locked), Q);
    if (st[i] == PlaceState::Done || st[i] == PlaceState::Controlled) {
      // A controlled place gets a taller pole and a larger banner than one that is done.
      const bool ctl = st[i] == PlaceState::Controlled;
      const float y = Q.y - (ctl ? 4 : 1);
      ci.draw_rect({P.x + 5, y, 1, ctl ? 7.0f : 5.0f}, Art::WOOD_D);
      ci.draw_rect({P.x + 6, y, ctl ? 4.0f : 3.0f, ctl ? 3.0f : 2.0f}, banner);
    } else if (st[i] == PlaceState::Available && pl.has_quest) {
      const Color mark = pl.main_mark ? gold : rgb(0xa8c8f8);
      // Adding P.x to the phase keeps marks at different columns out of step, and rounding moves
      // them by whole pixels.
      const float bob = std::round(std::sin(5 * tf + P.x));
      const Vec2 m(P.x + 6, Q.y - 3 + bob);
      ci.draw_rect({m.x - 1, m.y - 1, 4, 9}, Art::K);
      ci.draw_rect({m.x, m.y, 2, 4}, mark);
      ci.draw_rect({m.x, m.y + 5, 2, 2}, mark);
    }
  }

  // An empty or unknown target draws no arrow.
  if (const Place* aim = target.empty() ? nullptr : find_place(target)) {
    const Vec2 P = aim->pos;
    const float y = P.y - 23 - std::round(std::fabs(std::sin(3 * tf)) * 3);
    for (int i = 0; i < 4; ++i) {
      const float fi = static_cast<float>(i);
      // The rows are 7, 5, 3 and 1 pixels wide, forming a tip that points down at the place.
      ci.draw_rect({P.x - 3 + fi, y + fi, 7 - 2 * fi, 1}, gold);
    }
    ci.draw_rect({P.x - 1, y - 3, 3, 3}, gold);
  }

  if (!hovered.empty()) {
    for (size_t i = 0; i < n_places; ++i) {
      if (ps[i].id != hovered) continue;
      const Vec2 P = ps[i].pos;
      const float w = Art::text_width(ps[i].name, 11) + 6;
      // Keeps the label a pixel inside the map: at P.x = 20 a width of 60 would start at -10 and
      // is moved to 1. If it is too wide for both sides, the left edge wins.
      const float x = std::max(1.0f, std::min(P.x - w / 2, static_cast<float>(MAP_W) - w - 1));
      // Near the top there is no room above the icon, so the label goes below the place instead.
      const float y = P.y > 40 ? P.y - 33 : P.y + 8;
      ci.draw_rect({x, y, w, 11}, Art::K);
      ci.draw_rect({x + 1, y + 1, w - 2, 9}, rgb(0x2a1d45));
      Art::text_centered(ci, {x + w / 2, y + 5}, ps[i].name, 11,
                         st[i] == PlaceState::Locked ? rgb(0x9a93a8) : rgb(0xfff6d8));
      break;
    }
  }

  Art::frame(ci, {0, 0, static_cast<float>(MAP_W), static_cast<float>(MAP_H)}, Art::K);
}

}  // namespace vorlanes
