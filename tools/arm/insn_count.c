// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
/* A QEMU plugin that counts the guest instructions a program executes, in
 * all and between two points of its code, as callgrind's --toggle-collect
 * counts one function with all it calls:
 *
 *   qemu-arm -d plugin -plugin libinsn_count.so,on=ADDR,off=ADDR[,off=ADDR...][,mark=ADDR][,list=FILE] PROGRAM
 *
 * on= is the function's entry and each off= the return address of a call to
 * it (the instruction after the call). A thread counts from entering the
 * function to coming back at an off address; other threads (SDL's audio
 * thread) count only in the total. With mark=, only the calls that reach
 * that address count (a frame loop's passes that draw, say); with list=,
 * the count of each such call goes to FILE, one a line, in order. The
 * counts go to QEMU's log at exit:
 *
 *   insn_count: total T counted C entries E
 *
 * Each translated block adds its instructions when it starts, so a block cut
 * short by a fault would count whole; the programs measured here have none. */
#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qemu_plugin_api.h"

QEMU_PLUGIN_EXPORT int qemu_plugin_version = QEMU_PLUGIN_VERSION;

enum { PLAIN = 0, ENTRY = 1, RETURN = 2, MARK = 3 };
enum { MAX_OFF = 16, MAX_THREADS = 256 };

static uint64_t on_addr;
static uint64_t mark_addr;
static FILE *list;
static uint64_t off_addrs[MAX_OFF];
static int n_off;

struct thread_count {
    uint64_t total;
    uint64_t counted;
    uint64_t entries;
    uint64_t this_call;
    int inside;
    int marked;
};
static struct thread_count threads[MAX_THREADS];

static void call_ends(struct thread_count *t)
{
    if (mark_addr == 0 || t->marked) {
        t->counted += t->this_call;
        ++t->entries;
        if (list != NULL)
            fprintf(list, "%" PRIu64 "\n", t->this_call);
    }
    t->inside = 0;
}

static void block_runs(unsigned int vcpu, void *udata)
{
    const uintptr_t v = (uintptr_t)udata;
    const uint64_t n = v >> 2;
    struct thread_count *t = &threads[vcpu < MAX_THREADS ? vcpu : MAX_THREADS - 1];
    if ((v & 3) == ENTRY && !t->inside) {
        t->inside = 1;
        t->marked = 0;
        t->this_call = 0;
    } else if ((v & 3) == RETURN && t->inside) {
        call_ends(t);
    } else if ((v & 3) == MARK) {
        t->marked = 1;
    }
    t->total += n;
    if (t->inside)
        t->this_call += n;
}

static void block_translated(qemu_plugin_id_t id, struct qemu_plugin_tb *tb)
{
    const uint64_t pc = qemu_plugin_tb_vaddr(tb);
    uintptr_t kind = PLAIN;
    int i;
    (void)id;
    if (on_addr && pc == on_addr)
        kind = ENTRY;
    for (i = 0; i < n_off; ++i)
        if (pc == off_addrs[i])
            kind = RETURN;
    if (mark_addr && pc == mark_addr)
        kind = MARK;
    qemu_plugin_register_vcpu_tb_exec_cb(tb, block_runs, QEMU_PLUGIN_CB_NO_REGS,
                                         (void *)(((uintptr_t)qemu_plugin_tb_n_insns(tb) << 2) | kind));
}

static void at_exit(qemu_plugin_id_t id, void *udata)
{
    uint64_t total = 0, counted = 0, entries = 0;
    char line[160];
    int i;
    (void)id;
    (void)udata;
    for (i = 0; i < MAX_THREADS; ++i) {
        total += threads[i].total;
        counted += threads[i].counted;
        entries += threads[i].entries;
    }
    if (list != NULL)
        fclose(list);
    snprintf(line, sizeof line, "insn_count: total %" PRIu64 " counted %" PRIu64 " entries %" PRIu64 "\n",
             total, counted, entries);
    qemu_plugin_outs(line);
}

/* Addresses are where blocks start: an ARM Thumb function's symbol has
 * bit 0 set, and its first block starts one byte lower. */
static int parse_address(const char *text, uint64_t *out)
{
    char *end;
    unsigned long long v = strtoull(text, &end, 0);
    if (*text == '\0' || *end != '\0' || v == 0)
        return 0;
    *out = v;
    return 1;
}

QEMU_PLUGIN_EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t *info, int argc, char **argv)
{
    int i;
    (void)info;
    for (i = 0; i < argc; ++i) {
        if (strncmp(argv[i], "on=", 3) == 0 && parse_address(argv[i] + 3, &on_addr))
            continue;
        if (strncmp(argv[i], "off=", 4) == 0 && n_off < MAX_OFF && parse_address(argv[i] + 4, &off_addrs[n_off])) {
            ++n_off;
            continue;
        }
        if (strncmp(argv[i], "mark=", 5) == 0 && parse_address(argv[i] + 5, &mark_addr))
            continue;
        if (strncmp(argv[i], "list=", 5) == 0 && list == NULL && (list = fopen(argv[i] + 5, "w")) != NULL)
            continue;
        fprintf(stderr, "insn_count: cannot use the argument '%s' (on=, off=, mark=ADDR, list=FILE)\n", argv[i]);
        return -1;
    }
    if (on_addr && n_off == 0) {
        fprintf(stderr, "insn_count: on= needs at least one off=\n");
        return -1;
    }
    qemu_plugin_register_vcpu_tb_trans_cb(id, block_translated);
    qemu_plugin_register_atexit_cb(id, at_exit, NULL);
    return 0;
}
