/*
 * Reads and writes the user's settings through one QSettings INI store shared by the whole
 * program, reopened whenever the configuration folder changes. Each enum value indexes a table
 * entry giving its INI section, key and default text; the typed readers all go through texte(), so
 * a missing key falls back to the table's default or the caller's own. Lists bypass the shared
 * store and open the user's file afresh at each call.
 */
#include "shell/Reglages.h"

#include <QSettings>
#include <QStandardPaths>
#include <array>

namespace kinorell {

namespace {

// Indexed by the enum's value, so each entry must stand where its enumerator stands; the array's
// size refuses more entries than Nombre_ but not a wrong order.
constexpr std::array<DefinitionReglage, size_t(Reglage::Nombre_)> kDefinitions = {{
    {"Splash", "Splash", "0"},
    {"Settings", "SplashAuto", "Faux"},
    {"Settings", "Tris", "0"},
    {"Settings", "FirstTime", "0"},
    {"Settings", "Repertoire", ""},
    {"Settings", "MeLeft", ""},
    {"Settings", "MeTop", ""},
    {"Settings", "MeWidth", ""},
    {"Settings", "Loop", "Faux"},
    {"Settings", "FondScreen", ""},
    {"Settings", "RepFondScreen", ""},
    {"Settings", "Apercu", "1"},
    {"Settings", "Genre", "0"},
    {"Settings", "Langue", "0"},
    {"Settings", "STitre", "0"},
    {"Settings", "Pays", "0"},
    {"Settings", "Version", "0"},
    {"Settings", "SVideo", "0"},
    {"Settings", "TSuport", "0"},
    {"Settings", "Monnaie", "0"},
    {"Settings", "TMonnaie", "€ Euro"},
    {"Settings", "ZipDefaut", "Zip"},
    {"Settings", "ChoixCateg", "1"},
    {"Settings", "ChoixPaper", ""},
    {"Settings", "Impression", "0"},
    {"Settings", "ImpPlus", "2"},
    {"Settings", "LSupp", "0"},
    {"PrintMarge", "Marge", "0"},
    {"PrintMarge", "MargeTop", "0"},
    {"PrintMarge", "MargeLeft", "0"},
    {"DVD", "DvdVhs", "0"},
    {"DVD", "RectoVerso", "0"},
    {"DVD", "EtiquetteDVD", "Vrai"},
    {"DVD", "EtiquetteDVDLivret", "Vrai"},
    {"Etiquettes", "NumEtiquette", "0"},
    {"Color", "Forecolor", "0"},
    {"Color", "FontBold", "Faux"},
    {"Color", "FontItalic", "Faux"},
    {"Color", "FontSize", "10"},
    {"Color", "FontName", "Verdana"},
    {"ColorJaq", "Titre", "0"},
    {"ColorJaq", "Lib", "0"},
    {"ColorJaq", "Dataa", "0"},
    {"ColorJaq", "Fond", "16777215"},
    {"ColorJaq", "PoliceName", "Verdana"},
    {"ColorJaq", "PoliceSize", "10"},
    {"ColorJaq", "GTitre", "Faux"},
    {"ColorJaq", "GLib", "Faux"},
    {"ColorJaq", "GDataa", "Faux"},
    {"ColorJaq", "ITitre", "Faux"},
    {"ColorJaq", "ILib", "Faux"},
    {"ColorJaq", "IDataa", "Faux"},
    {"Proxy", "Key", ""},
    {"Proxy", "user", ""},
    {"Proxy", "Util", "0"},
    {"Form", "Recherche", ""},
    {"Base", "MotDePasse", "Qerbim"},
    {"Web", "MovieCovers", "http://www.moviecovers.com"},
    {"Web", "PageAuteur", "https://kinorell.fr"},
    {"Web", "TmdbApi", "https://api.themoviedb.org/3"},
    {"Web", "TmdbImages", "https://image.tmdb.org/t/p"},
    {"Web", "TmdbCle", ""},
    {"Web", "DelaiSecondes", "60"},
    {"Presaisis", "DvdZone1", "Térolia"},
    {"Presaisis", "DvdZone2", "BrunélaTorax"},
    {"Presaisis", "Films", "Tarp"},
    {"Fichiers", "PartielsEnCours", ""},
    {"Settings", "GenreNom", ""},
    {"Settings", "LangueNom", ""},
    {"Settings", "STitreNom", ""},
    {"Settings", "PaysNom", ""},
    {"Settings", "VersionNom", ""},
    {"Settings", "SVideoNom", ""},
    {"Settings", "TSuportNom", ""},
}};

// The configuration folder of this moment (each test has its own).
QString dossierConfiguration() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

// The user's file of the store, as QSettings names it for the organisation and the program below.
QString fichierUtilisateur() {
  // Must match the file store() opens: the configuration folder, then the organisation and program
  // names given to QSettings, with the INI suffix.
  return dossierConfiguration() + QStringLiteral("/Kinorell/Kinorell V2.0.ini");
}

QSettings& store() {
  // Reopened when the configuration folder changes (each test has its own).
  static QString dossier;
  static QSettings* s = nullptr;
  const QString actuel = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!s || dossier != actuel) {
    delete s;
    dossier = actuel;
    // Qt reads the configuration folder once per process; follow its changes.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossierConfiguration());
    s = new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kinorell"),
                      QStringLiteral("Kinorell V2.0"));
  }
  return *s;
}

QString cleComplete(const DefinitionReglage& d) {
  // Gives "section/key", e.g. ColorJaq and Fond become "ColorJaq/Fond", which QSettings keeps as
  // key Fond under [ColorJaq]; names are read as Latin-1 while defaults are read as UTF-8 for
  // texts such as "€ Euro".
  return QString::fromLatin1(d.section) + QLatin1Char('/') + QString::fromLatin1(d.cle);
}

}  // namespace

namespace Reglages {

const DefinitionReglage& definition(Reglage r) { return kDefinitions[size_t(r)]; }

QString texte(Reglage r) { return texte(r, QString::fromUtf8(definition(r).defaut)); }

QString texte(Reglage r, const QString& defaut) {
  const QVariant v = store().value(cleComplete(definition(r)));
  // Only a missing key gives the default: a key stored empty reads back as an empty text.
  return v.isValid() ? v.toString() : defaut;
}

bool existe(Reglage r) { return store().contains(cleComplete(definition(r))); }

int entier(Reglage r) {
  bool ok = false;
  // A default that is no number, such as the empty one of MeLeft, makes 0 the fallback.
  const int d = QString::fromUtf8(definition(r).defaut).toInt(&ok);
  return entier(r, ok ? d : 0);
}

int entier(Reglage r, int defaut) {
  bool ok = false;
  // The empty caller default turns a missing key into a text that fails both parses below, so the
  // caller's default comes back.
  const QString t = texte(r, QString()).trimmed();
  const int v = t.toInt(&ok);
  if (ok) return v;
  // Values written as decimals ("12.0") still read as whole numbers.
  const double d = t.toDouble(&ok);
  // So "12.0" gives 12 and "12.7" gives 12 (the fraction is cut off); a value beyond int's range
  // gives the default.
  return ok && d >= INT_MIN && d <= INT_MAX ? int(d) : defaut;
}

bool versBooleen(const QString& t, bool* ok) {
  const QString v = t.trimmed();
  *ok = true;
  // Words match in any case after trimming, so " vrai " is true; the digits must be exact, and "1"
  // is true as well as "-1".
  if (v.compare(QLatin1String("Vrai"), Qt::CaseInsensitive) == 0 ||
      v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || v == QLatin1String("-1") ||
      v == QLatin1String("1"))
    return true;
  if (v.compare(QLatin1String("Faux"), Qt::CaseInsensitive) == 0 ||
      v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || v == QLatin1String("0"))
    return false;
  *ok = false;
  return false;
}

bool booleen(Reglage r) {
  bool ok = false;
  // A default text that is no truth word gives false, the value versBooleen() returns with ok
  // false.
  const bool d = versBooleen(QString::fromUtf8(definition(r).defaut), &ok);
  return booleen(r, d);
}

bool booleen(Reglage r, bool defaut) {
  bool ok = false;
  const bool v = versBooleen(texte(r, QString()), &ok);
  return ok ? v : defaut;
}

// No trimming and case counts: "vrai" or " Vrai" is false, where booleen() would read it as true.
bool vraiStrict(Reglage r) { return texte(r) == QLatin1String("Vrai"); }

void ecrire(Reglage r, const QString& valeur) { store().setValue(cleComplete(definition(r)), valeur); }
void ecrire(Reglage r, int valeur) { ecrire(r, QString::number(valeur)); }
void ecrireBooleen(Reglage r, bool valeur) {
  ecrire(r, valeur ? QStringLiteral("Vrai") : QStringLiteral("Faux"));
}

QStringList liste(Reglage r) {
  // A fresh store object on the user's file, named by the configuration folder of the moment; a
  // missing key gives an empty list.
  const QSettings s(fichierUtilisateur(), QSettings::IniFormat);
  return s.value(cleComplete(definition(r))).toStringList();
}

bool ecrireListe(Reglage r, const QStringList& valeurs) {
  QSettings s(fichierUtilisateur(), QSettings::IniFormat);
  if (valeurs.isEmpty())
    s.remove(cleComplete(definition(r)));
  else
    s.setValue(cleComplete(definition(r)), valeurs);
  // Written at once so that status() reports whether the file could be written.
  s.sync();
  return s.status() == QSettings::NoError;
}

QString lire(const QString& section, const QString& cle, const QString& defaut) {
  // The default is handed to QSettings, so it is given back only when the key is missing.
  return store().value(section + QLatin1Char('/') + cle, defaut).toString();
}

void ecrire(const QString& section, const QString& cle, const QString& valeur) {
  store().setValue(section + QLatin1Char('/') + cle, valeur);
}

// Goes through store(), so a changed configuration folder reopens the store before the sync.
void synchroniser() { store().sync(); }

}  // namespace Reglages
}  // namespace kinorell
