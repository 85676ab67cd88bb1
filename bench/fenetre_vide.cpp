// The floor of the start-up measurement: an empty Qt Widgets window, shown, that quits as soon as
// it is first painted (the same end as `KINORELL_MESURE_DEMARRAGE` gives the program).

#include <QApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {
class Fenetre : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    // Leaves once the painted picture has reached the screen.
    QTimer::singleShot(0, [] { std::_Exit(0); });
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Fenetre f;
  f.resize(1600, 1000);
  f.show();
  return app.exec();
}
