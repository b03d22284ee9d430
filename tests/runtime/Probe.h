// Test helpers for the runtime suites: a Journal that records lifecycle moments as text, a Probe
// component that writes every moment it receives into one, and a capture of the world's log.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/runtime/World.h"
#include "support/LogCapture.h"

namespace runtime_test {

// Entries read "<label>.<Moment>", e.g. "a.Awake".
class Journal {
 public:
  void Add(std::string entry) { entries_.push_back(std::move(entry)); }
  const std::vector<std::string>& entries() const { return entries_; }
  // Labels of the entries for `moment`, in order.
  std::vector<std::string> Of(std::string_view moment) const {
    std::vector<std::string> labels;
    const std::string suffix = std::string(".").append(moment);
    for (const auto& e : entries_) {
      if (e.size() > suffix.size() && e.ends_with(suffix)) labels.push_back(e.substr(0, e.size() - suffix.size()));
    }
    return labels;
  }
  int Count(std::string_view entry) const {
    return static_cast<int>(std::count(entries_.begin(), entries_.end(), entry));
  }
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::string> entries_;
};

// Records each lifecycle moment; the hooks let a test act from inside a moment.
class Probe : public platform::Component {
 public:
  using Hook = std::function<void(Probe&)>;
  Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  const std::string& label() const { return label_; }
  Hook onAwake, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable, onDestroy;

 protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", {}); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
  void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume", {}); }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

 private:
  void Note(const char* moment, const Hook& hook) {
    journal_.Add(std::string(label_).append(".").append(moment));
    if (hook) hook(*this);
  }

  Journal& journal_;
  std::string label_;
};

using LogCapture = testsupport::LogCapture;

inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace runtime_test
