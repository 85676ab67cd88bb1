/*
 * Turns the nationality words of a sheet into the catalogue's country names using a fixed table of
 * 53 pairs. Each lookup walks the table in order, converting every entry from UTF-8, and the first
 * exact match on the trimmed word wins. A text of several nationalities is split at commas and
 * each word is looked up in turn.
 */
#include "web/ConversionPays.h"

namespace kinorell {

namespace {
struct Paire {
  const char* nationalite;
  const char* pays;
};
// clang-format off
constexpr Paire kTable[53] = {
    {"Afrique du sud", "Afrique du sud"}, {"Allemand", "Allemagne"},       {"Anglais", "Angleterre"},
    {"Argentin", "Argentine"},            {"Néerlandais", "Hollande"},     {"Autrichien", "Autriche"},
    {"Belge", "Belgique"},                {"Slovaque", "Bosnie"},          {"Canadien", "Canada"},
    {"Mandarin", "Chine"},                {"Chyprien", "Chypre"},          {"Colombien", "Colombie"},
    {"Coréen", "Corée"},                  {"Coréen du sud", "Corée du sud"}, {"Cubain", "Cuba"},
    {"Danois", "Danemark"},               {"Egyptien", "Egypte"},          {"Espagnol", "Espagne"},
    {"Américain", "Etats Unis"},          {"Français", "France"},          {"Grec", "Grèce"},
    {"Haïtien", "Haïti"},                 {"Hong -kong", "Hong -kong"},    {"Hongrois", "Hongrie"},
    {"Hindou", "Inde"},                   {"Persan", "Iran"},              {"Irlandais", "Irlande"},
    {"Hébreu", "Israël"},                 {"Italien", "Italie"},           {"Japonais", "Japon"},
    {"Luxembourgeois", "Luxembourg"},     {"Marocain", "Maroc"},           {"Mexicain", "Mexique"},
    {"Norvégien", "Norvège"},             {"Nouvelle -zélande", "Nouvelle -zélande"},
    {"Polonais", "Pologne"},              {"Portugais", "Portugal"},       {"Québecois", "Québec"},
    {"Roumain", "Roumanie"},              {"Russe", "Russie"},             {"Suédois", "Suede"},
    {"Suisse", "Suisse"},                 {"Taiwanais", "Taiwan"},         {"Tchèque", "Tchécoslovaquie"},
    {"Tunisien", "Tunisie"},              {"Venezuela", "Venezuela"},      {"Vietnamien", "Viet Nam"},
    {"Arabe", "Arabie Saoudite"},         {"Bulgare", "Bulgarie"},         {"Cantonais", "Canton"},
    {"Finlandais", "Finlande"},           {"Turc", "Turquie"},             {"Tibétain", "Tibet"},
};
// clang-format on
}  // namespace

QString ConversionPays(const QString& nationalite) {
  const QString mot = nationalite.trimmed();
  for (const Paire& p : kTable)
    if (mot == QString::fromUtf8(p.nationalite)) return QString::fromUtf8(p.pays);
  return {};
}

QStringList paysDepuisNationalites(const QString& texte) {
  QStringList pays;
  // A shortcut: the split would yield one empty word, which matches nothing anyway.
  if (texte.isEmpty()) return pays;
  // Each piece is trimmed by ConversionPays, so "Américain, Français" gives "Etats Unis" then
  // "France". A word that appears twice gives its country twice.
  for (const QString& mot : texte.split(QLatin1Char(','))) {
    const QString p = ConversionPays(mot);
    if (!p.isEmpty()) pays << p;
  }
  return pays;
}

}  // namespace kinorell
