// What start-up asks of the consent flow (GDPRConsentHandler), which registers itself with
// ServicesContext::SetConsentSide; without one, the consent step is skipped.
#pragma once

namespace KestrowMediation {

class ConsentSide {
 public:
  virtual ~ConsentSide() = default;

  virtual void StartGDPRConsentInitialization() = 0;
  virtual bool IsInitialized() const = 0;
};

}  // namespace KestrowMediation
