// The one path of every move of a match, whichever driver produced it (the local hand, the
// computer's search, the network peer): check, send, show, play, log, animate; and the card
// the other side plays, shown over the battlefield.
#include "app/main.h"
#include "app/match/match_util.h"
#include "platform/ui/containers.h"
#include "platform/ui/panel.h"
#include "platform/ui/texture_rect.h"
#include "rules/moves.h"
#include "views/card_view.h"
#include "views/layout.h"
#include "views/match_look.h"

namespace vorlanes {

using namespace match;

Task<Main::Applied> Main::_apply_move(int side, Move move, Driver driver) {
  const MatchToken token = _token();
  // A refused move changes nothing and never reaches the peer.
  if (check_move(state, side, move) != Refusal::none) co_return Applied::refused;
  // The peer learns this machine's move before anything changes, so that its checksum covers
  // the state before the move on both machines.
  if (driver != Driver::remote) _net_send(move.to_record());
  const bool pass = move.kind == Move::Kind::pass;
  const CardId cid = pass ? CardId{} : state.castles[side].hand[static_cast<size_t>(move.idx)];
  co_await _show_move(side, move, driver);
  if (!_live(token)) co_return Applied::left;
  MoveResult r = play_move(state, side, move);
  // The state cannot have moved on during the show without the match being left.
  if (!r.played()) co_return Applied::refused;
  if (pass) {
    _log(_pass_line(side), side);
    if (driver == Driver::computer) {
      co_await _wait(0.8);
      if (!_live(token)) co_return Applied::played;
    }
  } else {
    _log_card(cid, r.events, side);
    if (driver == Driver::local) _rebuild_hand();
    _refresh_hud();
  }
  co_await _animate(std::move(r.events));
  co_return Applied::played;
}

Task<void> Main::_show_move(int side, Move move, Driver driver) {
  const bool pass = move.kind == Move::Kind::pass;
  if (driver == Driver::local) {
    ++actions_done;
    busy = true;
    if (pass) {
      _cancel_selection();
      co_return;
    }
    selected = -1;
    targets.clear();
    kb_target = -1;
    const CardId cid = state.castles[side].hand[static_cast<size_t>(move.idx)];
    _msg(fmt("Tu joues « %s ».", card_name(cid).c_str()));
    _sound("card");
    CardView* from = nullptr;
    for (CardView* cv : card_views)
      if (cv->index == move.idx) from = cv;
    if (from) co_await _fly_to_target(cid, from->position, _target_point(cid, move.target));
    co_return;
  }
  if (pass) {
    const std::string who = driver == Driver::remote ? _side_name(side) : std::string("L'ennemi");
    _msg(who + " n'a " + (_stopped(side) ? "plus de" : "aucune") +
         " carte jouable : le tour passe.");
    co_return;
  }
  co_await _show_played(state.castles[side].hand[static_cast<size_t>(move.idx)], side);
}

Task<void> Main::_show_played(CardId cid, int side) {
  side = side == 1 ? 1 : 0;
  const CardDef& card = CardDB::card(cid);
  // Every card of the other side is named, also the host's on a network client (side 0).
  if (!_is_human(side)) _msg(fmt("L'ennemi joue « %s ».", str(card.name).c_str()));
  _sound("card");
  if (card.effect == Effect::tocsin) _sound("bell");
  if (card.effect == Effect::fetch_room) _sound("mallet");
  auto* cv = show_root->add<CardView>();
  cv->setup(cid);
  cv->side = side;
  cv->interactive = false;
  cv->mouse_filter = MouseFilter::Ignore;
  cv->selected = true;
  cv->position = {284, 150};
  cv->modulate.a = 0;
  const Lord& foe = _foe();
  if (side == 1 && !foe.empty()) {
    auto* plate = cv->add<PanelContainer>();
    plate->add_style_override("panel",
                              _frame_box(look->art.small_frame_tex(Color(0.07f, 0.05f, 0.12f, 0.9f),
                                                                   look->art.BANNER[1][0]),
                                         4, 2));
    plate->mouse_filter = MouseFilter::Ignore;
    plate->position = {-36, 18};
    auto* pic = plate->add<TextureRect>();
    pic->texture = look->art.portrait_tex(foe.portrait);
  }
  Handle<CardView> h = cv->handle<CardView>();
  TweenRef in = cv->create_tween();
  in->set_parallel();
  in->property(&cv->position.y, 142.0f, 0.2).set_ease(Ease::QuadOut);
  in->property(&cv->modulate.a, 1.0f, 0.15);
  co_await _wait(1.4);
  if (CardView* c = h.get()) {
    TweenRef out = c->create_tween();
    out->property(&c->modulate.a, 0.0f, 0.2);
    out->callback([h] {
      if (CardView* k = h.get()) k->queue_free();
    });
  }
  co_await _wait(0.1);
}

}  // namespace vorlanes
