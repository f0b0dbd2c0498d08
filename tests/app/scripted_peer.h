#pragma once
// The other machine as a test writes it: what the controller sends is kept (and may be looked
// at as it goes), and the test delivers messages and losses through the callbacks the session
// installed.
#include <functional>
#include <memory>
#include <vector>

#include "platform/net_peer.h"
#include "platform/record.h"

namespace vorlanes::test {

// What the scripted peer saw; it outlives the peer, which the session drops on closing.
struct Wire {
  bool open = true;
  std::vector<Record> sent;
  int polls = 0;
  std::function<void(const Record&)> on_send;  // called as each message goes out
};

class ScriptedPeer : public NetPeer {
 public:
  ScriptedPeer(bool server, std::shared_ptr<Wire> wire) : server_(server), wire_(std::move(wire)) {}
  bool open() const override { return wire_->open; }
  bool connected() const override { return wire_->open; }
  bool is_server() const override { return server_; }
  bool send(const Record& m) override {
    if (!wire_->open) return false;
    if (wire_->on_send) wire_->on_send(m);
    wire_->sent.push_back(m);
    return true;
  }
  void poll() override { ++wire_->polls; }
  void close() override { wire_->open = false; }

 private:
  bool server_;
  std::shared_ptr<Wire> wire_;
};

// Arrays nested `depth` deep: a hostile message's payload. The record reader lets a message
// through up to RecordLimits::DEPTH.
inline Record nested_arrays(int depth) {
  Record r = Record::array();
  for (int i = 1; i < depth; ++i) {
    Record outer = Record::array();
    outer.push_back(std::move(r));
    r = std::move(outer);
  }
  return r;
}

}  // namespace vorlanes::test
