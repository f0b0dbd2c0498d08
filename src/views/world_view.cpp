#include "views/world_view.h"

#include "art/art.h"

namespace vorlanes {

const std::array<Mood, WorldView::MOOD_COUNT> WorldView::MOODS = {{
    {"couchant", "Ciel calme",
     {rgb(0x0b0818), rgb(0x170f30), rgb(0x2c1a4a), rgb(0x4e2557), rgb(0x85375c), rgb(0xc45a52), rgb(0xe8894a)},
     1.0f, true, {320, 192}, 16.5f, {rgb(0xfff0b0), rgb(0xf5d061), rgb(0xf0a050)},
     {{{rgb(0x4a2c5e), rgb(0x7a4a86)}, {rgb(0x2e1c46), rgb(0x4c2e66)}, {rgb(0x1c1230), rgb(0x33204c)}}},
     {rgb(0xe8c8d8), rgb(0xc8a0bc)}, {rgb(0x5a3a6e), rgb(0xd06a6e), rgb(0x9a4a6a), rgb(0x6e4a82)},
     {1.0f, 1.0f, 1.0f}, {1.0f, 0.95f, 0.86f}},
    {"jour", "Grand soleil",
     {rgb(0x2a5ac8), rgb(0x3b6fd6), rgb(0x4a82e0), rgb(0x5b96e8), rgb(0x74aaee), rgb(0x94c4f2), rgb(0xbcdcf6)},
     0.0f, true, {330, 82}, 11.5f, {rgb(0xfffbe8), rgb(0xfff0b0), rgb(0xf8f0c8)},
     {{{rgb(0x6a7ab8), rgb(0x8a9ad0)}, {rgb(0x4e5e9a), rgb(0x6a7ab8)}, {rgb(0x3a4880), rgb(0x4e5e9a)}}},
     {rgb(0xf2f4ff), rgb(0xc8d0ec)}, {rgb(0xe8eef8), rgb(0xa8b8dc), rgb(0xc8d4ec), rgb(0xffffff)},
     {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}},
    {"aube", "Aube fraîche",
     {rgb(0x1e2a5a), rgb(0x34407a), rgb(0x5a5a98), rgb(0x8a6aa8), rgb(0xc88aa8), rgb(0xf0a8a0), rgb(0xf8d0a8)},
     0.35f, true, {140, 200}, 14.5f, {rgb(0xfff6d8), rgb(0xf8d8a0), rgb(0xf0b090)},
     {{{rgb(0x6a5a98), rgb(0x9a7ab8)}, {rgb(0x4a3e78), rgb(0x6a5a98)}, {rgb(0x2e2856), rgb(0x443a72)}}},
     {rgb(0xf8e0e8), rgb(0xd8b0c8)}, {rgb(0xd8a8c0), rgb(0xf0c0b0), rgb(0xc890b0), rgb(0xf8e0e0)},
     {0.98f, 0.9f, 0.94f}, {1.0f, 1.0f, 1.0f}},
    {"brume", "Brume épaisse",
     {rgb(0x2a2638), rgb(0x3a364c), rgb(0x4c4862), rgb(0x625c7a), rgb(0x7a7290), rgb(0x948aa8), rgb(0xaea4bc)},
     0.0f, true, {380, 120}, 10.5f, {rgb(0xe8e0f0), rgb(0xd0c8e0), rgb(0xb8b0cc)},
     {{{rgb(0x6e6688), rgb(0x8a82a2)}, {rgb(0x5a5274), rgb(0x6e6688)}, {rgb(0x443e5c), rgb(0x5a5274)}}},
     {rgb(0xd8d4e4), rgb(0xb8b2c8)}, {rgb(0x8a82a2), rgb(0x6e6688), rgb(0x7a7294), rgb(0xa49cb8)},
     {0.86f, 0.85f, 0.92f}, {1.0f, 1.0f, 1.0f}},
    {"nuit", "Nuit noire",
     {rgb(0x04030a), rgb(0x080714), rgb(0x0e0c20), rgb(0x14122c), rgb(0x1a1636), rgb(0x201c40), rgb(0x28224a)},
     2.2f, true, {480, 58}, 9.5f, {rgb(0xf2f0e6), rgb(0xd8d8e8), rgb(0x4a4a78)},
     {{{rgb(0x1e1c3a), rgb(0x2e2c52)}, {rgb(0x16142e), rgb(0x1e1c3a)}, {rgb(0x0e0c22), rgb(0x16142e)}}},
     {rgb(0xa8aacc), rgb(0x7a7ca8)}, {rgb(0x1e1c36), rgb(0x2e2c4c), rgb(0x24223e), rgb(0x3a3858)},
     {0.62f, 0.64f, 0.86f}, {1.0f, 0.86f, 0.64f}},
    {"orage", "Pluie battante",
     {rgb(0x14161e), rgb(0x1c1e28), rgb(0x262a36), rgb(0x323644), rgb(0x3e4252), rgb(0x4a4e5e), rgb(0x565a6a)},
     0.0f, false, {}, 0, {},
     {{{rgb(0x2e3240), rgb(0x3e4252)}, {rgb(0x24283a), rgb(0x2e3240)}, {rgb(0x1a1c2a), rgb(0x24283a)}}},
     {rgb(0x9a9eb0), rgb(0x7a7e92)}, {rgb(0x2a2c38), rgb(0x1e2028), rgb(0x24262f), rgb(0x3a3c4a)},
     {0.74f, 0.77f, 0.86f}, {0.98f, 0.88f, 0.72f}},
}};

const Mood* WorldView::find_mood(std::string_view id) {
  for (const Mood& m : MOODS)
    if (m.id == id) return &m;
  return nullptr;
}

const Mood& WorldView::current() {
  const Mood* m = find_mood(mood);
  return m ? *m : MOODS[0];
}

Color WorldView::light() { return current().light; }
Color WorldView::lamp() { return current().lamp; }

Color WorldView::lamp_boost() {
  const Color l = lamp(), a = light();
  if (l.r == 1 && l.g == 1 && l.b == 1) return Color::white();
  return {l.r / a.r, l.g / a.g, l.b / a.b, 1};
}

void WorldView::set_mood(std::string_view m) {
  const Mood* rec = find_mood(m);
  if (!rec) rec = &MOODS[0];
  mood = std::string(rec->id);
  Art::set_glass(rec->sky[4], rec->sky[6], rec->cloud[3]);
}

}  // namespace vorlanes
