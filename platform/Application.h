// The application object: start-up of the toolkit and of our platform layer, the program's
// windows, the event loop, and the default handling of exceptions that leave an event handler.
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QAbstractNativeEventFilter;

class TApplication : public QApplication {
    Q_OBJECT

public:
    // Puts the floating-point unit into its working state and reads the regional settings.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // Kept for the order of the program's start-up; the constructor has already done the work.
    void Initialize();

    // Creates a window of class Form, owned by the application, and sets `reference` to it; the
    // first window created becomes the main window.
    template <typename Form> void CreateForm(Form *&reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AddForm(std::move(form));
    }

    // Shows the main window and handles events until it is closed; returns the exit code.
    int Run();

    // The name of the program file: the toolkit's display name, which no one sets, defaults to it.
    QString Title() const;

    QWidget *MainForm() const;

    // Shows the exception being handled in the error box: its message followed by a full stop.
    // The program goes on.
    void HandleException();

    // The last resort for an exception that a handler let through.
    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;

private:
    void AddForm(std::unique_ptr<QWidget> form);

    std::vector<std::unique_ptr<QWidget>> forms_;
    // Windows: hears the system announce new regional settings.
    std::unique_ptr<QAbstractNativeEventFilter> settingChangeFilter_;
};

// The one application object, while it exists.
extern TApplication *Application;

// Binds an event handler of `object` so that an exception leaving the handler goes to the
// application's default handling right there: it never travels through the toolkit's code.
template <typename Object> auto EventHandler(Object *object, void (Object::*handler)()) {
    return [object, handler] {
        try {
            (object->*handler)();
        } catch (...) {
            Application->HandleException();
        }
    };
}
