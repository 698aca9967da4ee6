// quibbo_weston_probe: a weston module for the tests on native Wayland, where
// no outside program can see or close another program's window.
//
// Loaded with `weston --modules=/path/to/quibbo_weston_probe.so`, it appends
// one line to the file QUIBBO_PROBE_FILE names for each desktop window, native
// or through Xwayland, the moment it is first mapped ("mapped NS TITLE", NS
// the time of day in nanoseconds, for start-up figures), and on SIGUSR2 asks
// every mapped desktop window to close, as the compositor does when the
// window's close button is clicked ("close NS TITLE" for each).

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>

namespace
{
struct CProbe;

// One surface of a client, followed from creation to destruction.
struct CTrackedSurface
{
    CProbe* pProbe = nullptr;
    weston_surface* pSurface = nullptr;
    bool bReported = false;
    wl_event_source* pIdle = nullptr;
    wl_listener commit = {};
    wl_listener destroy = {};
    wl_list link = {};
};

struct CProbe
{
    const char* pszFile = nullptr;
    wl_list surfaces = {};
    wl_listener createSurface = {};
};

CProbe s_probe;

const char* Title(weston_desktop_surface* pDesktopSurface)
{
    const char* pszTitle = weston_desktop_surface_get_title(pDesktopSurface);
    return pszTitle ? pszTitle : "";
}

void Report(const char* pszEvent, const char* pszTitle)
{
    if (std::FILE* pFile = std::fopen(s_probe.pszFile, "a"))
    {
        timespec now = {};
        clock_gettime(CLOCK_REALTIME, &now);
        std::fprintf(pFile, "%s %lld%09ld %s\n", pszEvent, static_cast<long long>(now.tv_sec), now.tv_nsec, pszTitle);
        std::fclose(pFile);
    }
}

void CheckMapped(void* pData)
{
    auto* pTracked = static_cast<CTrackedSurface*>(pData);
    pTracked->pIdle = nullptr;
    if (pTracked->bReported || !weston_surface_is_mapped(pTracked->pSurface)
        || !weston_surface_is_desktop_surface(pTracked->pSurface))
        return;
    pTracked->bReported = true;
    Report("mapped", Title(weston_surface_get_desktop_surface(pTracked->pSurface)));
}

// The commit signal comes before the shell has handled the commit, so the
// surface is looked at once the compositor is idle again.
void OnCommit(wl_listener* pListener, void*)
{
    CTrackedSurface* pTracked = wl_container_of(pListener, pTracked, commit);
    if (pTracked->bReported || pTracked->pIdle)
        return;
    pTracked->pIdle = wl_event_loop_add_idle(wl_display_get_event_loop(pTracked->pSurface->compositor->wl_display),
                                             CheckMapped, pTracked);
}

void OnDestroy(wl_listener* pListener, void*)
{
    CTrackedSurface* pTracked = wl_container_of(pListener, pTracked, destroy);
    if (pTracked->pIdle)
        wl_event_source_remove(pTracked->pIdle);
    wl_list_remove(&pTracked->commit.link);
    wl_list_remove(&pTracked->destroy.link);
    wl_list_remove(&pTracked->link);
    delete pTracked;
}

void OnCreateSurface(wl_listener*, void* pData)
{
    auto* pTracked = new (std::nothrow) CTrackedSurface;
    if (!pTracked)
        return;
    pTracked->pProbe = &s_probe;
    pTracked->pSurface = static_cast<weston_surface*>(pData);
    pTracked->commit.notify = OnCommit;
    pTracked->destroy.notify = OnDestroy;
    wl_signal_add(&pTracked->pSurface->commit_signal, &pTracked->commit);
    wl_signal_add(&pTracked->pSurface->destroy_signal, &pTracked->destroy);
    wl_list_insert(&s_probe.surfaces, &pTracked->link);
}

int OnCloseSignal(int, void*)
{
    CTrackedSurface* pTracked = nullptr;
    wl_list_for_each(pTracked, &s_probe.surfaces, link)
    {
        if (!pTracked->bReported || !weston_surface_is_desktop_surface(pTracked->pSurface))
            continue;
        weston_desktop_surface* pDesktopSurface = weston_surface_get_desktop_surface(pTracked->pSurface);
        Report("close", Title(pDesktopSurface));
        weston_desktop_surface_close(pDesktopSurface);
    }
    return 0;
}
} // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* pCompositor, int*, char*[])
{
    s_probe.pszFile = std::getenv("QUIBBO_PROBE_FILE");
    if (!s_probe.pszFile || !*s_probe.pszFile)
    {
        std::fprintf(stderr, "quibbo_weston_probe: QUIBBO_PROBE_FILE is not set\n");
        return -1;
    }
    wl_list_init(&s_probe.surfaces);
    s_probe.createSurface.notify = OnCreateSurface;
    wl_signal_add(&pCompositor->create_surface_signal, &s_probe.createSurface);
    wl_event_loop_add_signal(wl_display_get_event_loop(pCompositor->wl_display), SIGUSR2, OnCloseSignal, nullptr);
    return 0;
}
