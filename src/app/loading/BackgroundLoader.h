#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace brindlecast::app
{

// Loads one thing at a time off the user-interface thread for the object that owns it. Each
// load has a generation number: starting a load abandons the one before, and whatever an
// abandoned load reports afterwards is dropped unseen, so a slow load of a picture the user
// has already left never replaces the newer one. Reports arrive on the loader's thread. An
// abandoned load runs on until its work returns (work that can stop early asks abandoned());
// once the loader is gone nothing reaches it, so its owner never waits for a load.
class BackgroundLoader final : public QObject
{
    Q_OBJECT
    struct Mailbox;

public:
    // What a load's work sees of its loader, on the worker thread.
    class Load
    {
    public:
        // True once a newer load or the loader's end has abandoned this one.
        bool abandoned() const;
        // Runs `report` on the loader's thread, unless this load is abandoned by then.
        void report(std::function<void()> report) const;

    private:
        friend class BackgroundLoader;
        Load(std::shared_ptr<Mailbox> mailbox, quint64 generation);
        void finish(std::function<void()> report) const;
        void fail(const QString& what) const;

        std::shared_ptr<Mailbox> mailbox;
        quint64 generation;
    };

    explicit BackgroundLoader(QObject* parent = nullptr);
    ~BackgroundLoader() override;

    // Runs `work` on a worker thread, then `deliver` with its result on the loader's thread,
    // unless the load has been abandoned by then.
    template <typename Result>
    void start(std::function<Result(const Load&)> work, std::function<void(Result)> deliver);
    // Drops the running load, if any.
    void abandon();
    // A load has started and not yet delivered.
    bool isLoading() const { return loading; }
    // Waits for the latest load's work and delivers what it reported before returning.
    void finish();

signals:
    // The latest load has delivered its result, or its work failed (`failed`).
    void loaded();
    // The work of the latest load threw; `what` says why.
    void failed(const QString& what);

private:
    Load begin();
    void run(const Load& load, std::function<void()> work);
    void end();

    std::shared_ptr<Mailbox> mailbox;
    QFuture<void> latest;
    bool loading = false;
};

template <typename Result>
void BackgroundLoader::start(
    std::function<Result(const Load&)> work, std::function<void(Result)> deliver)
{
    const Load load = begin();
    run(load, [load, work = std::move(work), deliver = std::move(deliver)] {
        auto result = std::make_shared<Result>(work(load));
        load.finish([deliver, result] { deliver(std::move(*result)); });
    });
}

} // namespace brindlecast::app
