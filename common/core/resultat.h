// The one way an operation of the suite reports failure: success, or a French sentence saying why.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace commun {

// Returned by every operation that can fail (reading, writing, loading, parsing). Tests as a bool;
// on failure `erreur()` is the text the window shows as it stands. Never thrown.
class [[nodiscard]] Resultat {
 public:
  Resultat() = default;  // success
  static Resultat Succes() { return {}; }
  static Resultat Echec(std::string raison) {
    Resultat r;
    r.ok_ = false;
    r.erreur_ = raison.empty() ? std::string("Erreur inconnue.") : std::move(raison);
    return r;
  }

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  // Empty on success.
  const std::string& erreur() const { return erreur_; }

 private:
  bool ok_ = true;
  std::string erreur_;
};

// The same for an operation that produces a value: the value on success, the reason otherwise.
template <class T>
class [[nodiscard]] ResultatDe {
 public:
  ResultatDe(T valeur) : valeur_(std::move(valeur)) {}
  // A failure; `echec` must not be a success.
  ResultatDe(Resultat echec) : etat_(std::move(echec)) {
    if (etat_.ok()) etat_ = Resultat::Echec({});
  }

  bool ok() const { return etat_.ok(); }
  explicit operator bool() const { return etat_.ok(); }
  const std::string& erreur() const { return etat_.erreur(); }
  const Resultat& resultat() const { return etat_; }

  // Only on success.
  T& operator*() { return *valeur_; }
  const T& operator*() const { return *valeur_; }
  T* operator->() { return &*valeur_; }
  const T* operator->() const { return &*valeur_; }
  T value_or(T autre) const { return valeur_ ? *valeur_ : std::move(autre); }

 private:
  Resultat etat_;
  std::optional<T> valeur_;
};

}  // namespace commun
