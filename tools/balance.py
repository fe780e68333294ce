#!/usr/bin/env python3
"""Balance table: the bot plays every floor many times with the Base hero and the Sword.

Two columns per floor: upgrade level 0, and the upgrade levels a player would have reached there:
the median levels the growing bot (which buys upgrades between floors) had on first reaching the
floor, over a few whole campaigns from fresh saves. Each run starts from a fresh save folder with
those levels written in; the release binary plays one floor with --floor D:F --autoplay 1 --seed S.

Beside it, the fortune wheel: how often the bot's spins revived, against what the tuning's
weights give (a losing spin makes the next spin of the floor likelier to revive, a revive puts
the weights back).

  tools/balance.py [--runs 40] [--campaigns 9] [--binary build/release/torchdeep] [--markdown]
                   [--jobs 6]
"""

import argparse
import concurrent.futures
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")  # the authored files as they stand, not the build's copy


def load(name):
    with open(os.path.join(ROOT, "data", "Definitions", name)) as f:
        return json.load(f)


def floors():
    """(dungeon, floor) of every played floor, in campaign order (the tutorial floor left out)."""
    out = []
    for level in load("Levels.json"):
        asset = level["asset"]
        if asset.startswith("D") and "_F" in asset:
            d, f = asset[1:].split("_F")
            out.append((int(d), int(f)))
    return out


def play(binary, dungeon, floor, seed, hero_level, weapon_level, no_runes):
    with tempfile.TemporaryDirectory() as folder:
        db = sqlite3.connect(os.path.join(folder, "prefs.sqlite"))
        db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
                   "WITHOUT ROWID")
        rows = {
            "First run": "Passed",
            "Character_Coins_Upgrade_Level_Base": hero_level,
            "Weapon_Upgrade_Level_Sword": weapon_level,
        }
        if no_runes:
            # Bought without runes: the rune part of these upgrades is left out.
            rows["Character_Upgraded_No_RunesBase"] = ", ".join(str(k) for k in no_runes)
        db.executemany("INSERT INTO prefs VALUES (?, ?)", rows.items())
        db.commit()
        db.close()
        run = subprocess.run(
            [binary, "--data", DATA, "--save-dir", folder, "--floor", f"{dungeon}:{floor}",
             "--autoplay", "1", "--seed", str(seed)],
            capture_output=True, text=True, timeout=120)
        for line in run.stdout.splitlines():
            if line.startswith("{"):
                return json.loads(line)
        return {"stuck": run.stdout + run.stderr}


def campaign(binary, seed, floors_count):
    """Levels (hero, weapon, hero levels bought without runes) the growing bot has on first
    reaching each floor of a whole campaign from a fresh save."""
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([binary, "--data", DATA, "--save-dir", folder, "--autoplay",
                              str(floors_count * 3), "--seed", str(seed)],
                             capture_output=True, text=True, timeout=600)
    h = w = 0
    no_runes = []
    reached = {}
    for line in run.stdout.splitlines():
        if not line.startswith("{"):
            continue
        j = json.loads(line)
        if "stuck" in j:
            break
        reached.setdefault((j["dungeon"], j["floor"]), (h, w, list(no_runes)))
        for item in j.get("bought", []):
            words = item.split()
            if words[0] == "hero":
                h = int(words[2])
                if "no" in words:
                    no_runes.append(h - 1)
            else:
                w = int(words[2])
    return reached


def upgrade_path(binary, order, seeds):
    """Per floor, the median levels the growing bot reached it with over `seeds` campaigns."""
    runs = [campaign(binary, s, len(order)) for s in range(1, seeds + 1)]
    path = []
    for key in order:
        seen = [r[key] for r in runs if key in r]
        seen.sort(key=lambda x: (x[0] + x[1], x[0], -len(x[2])))
        path.append(seen[(len(seen) - 1) // 2] if seen else (0, 0, []))
    return path


REVIVE = 3  # the wheel's revive segment


def wheel_draw(chances, r):
    """The segment a roll r in [0, sum] lands on, as the game draws it."""
    for i, c in enumerate(chances):
        if r < c:
            return i
        r -= c
    return 0


def tuned_revive_odds(chances, losses):
    """Chance that a spin revives after `losses` losing spins of the floor, from the weights as
    the game changes them (integrated over the roll, and over which chest each loss landed on)."""
    states = [(list(chances), 1.0)]
    for _ in range(losses):
        after = []
        for w, p in states:
            total = sum(w)
            for seg, share in segment_shares(w).items():
                if seg == REVIVE or share == 0:
                    continue
                n = [c + (105 if i == REVIVE else -20) for i, c in enumerate(w)]
                n[seg] = int(n[seg] / 3)
                after.append((n, p * share))
        norm = sum(p for _, p in after) or 1.0
        states = [(w, p / norm) for w, p in after]
    return sum(p * segment_shares(w).get(REVIVE, 0.0) for w, p in states)


def segment_shares(w, steps=20000):
    """Share of rolls in [0, sum] that land on each segment."""
    total = sum(w)
    shares = {}
    for k in range(steps):
        seg = wheel_draw(w, total * (k + 0.5) / steps)
        shares[seg] = shares.get(seg, 0) + 1.0 / steps
    return shares


def wheel_rates(lines):
    """{losses before the spin: (spins, revives)} over the floors' spins."""
    out = {}
    for line in lines:
        losses = 0
        for seg in line.get("wheel", []):
            spins, revives = out.get(losses, (0, 0))
            out[losses] = (spins + 1, revives + (seg == REVIVE))
            losses = 0 if seg == REVIVE else losses + 1
    return out


def table(binary, runs, hero_weapon, workers):
    """{(d, f): (wins, runs, mean health left of the wins, mean coins, stuck, lines)} per floor."""
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        for i, (d, f) in enumerate(floors()):
            h, w, no_runes = hero_weapon[i]
            for seed in range(1, runs + 1):
                jobs[pool.submit(play, binary, d, f, seed, h, w, no_runes)] = (d, f)
        results = {}
        for job, key in jobs.items():
            results.setdefault(key, []).append(job.result())
    rows = {}
    for key, lines in results.items():
        wins = [l for l in lines if l.get("result") == "win"]
        stuck = sum(1 for l in lines if "stuck" in l)
        health = sum(l["health"] for l in wins) / len(wins) if wins else 0.0
        coins = sum(l.get("coins", 0) for l in lines) / len(lines)
        rows[key] = (len(wins), len(lines), health, coins, stuck, lines)
    return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "torchdeep"))
    parser.add_argument("--campaigns", type=int, default=9)
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1),
                        help="games played at once")
    args = parser.parse_args()
    order = floors()
    base = table(args.binary, args.runs, [(0, 0, [])] * len(order), args.jobs)
    path = upgrade_path(args.binary, order, args.campaigns)
    grown = table(args.binary, args.runs, path, args.jobs)
    heroes = load("Heroes.json")[0]
    if args.markdown:
        print("| floor | win, level 0 | health left | hero/sword level | win | health left |")
        print("|---|---|---|---|---|---|")
    else:
        print(f"{'floor':7} {'win@0':>6} {'hp@0':>5} {'coins':>6} {'h/w':>5} {'win':>6} {'hp':>5}")
    stuck = 0
    for i, key in enumerate(order):
        b, g = base[key], grown[key]
        stuck += b[4] + g[4]
        h, w = path[i][0], path[i][1]
        if args.markdown:
            print(f"| {key[0]+1}-{key[1]+1} | {100*b[0]/b[1]:.0f}% | {b[2]:.1f} | {h}/{w} | "
                  f"{100*g[0]/g[1]:.0f}% | {g[2]:.1f} |")
        else:
            print(f"{key[0]+1}-{key[1]+1:<5} {100*b[0]/b[1]:5.0f}% {b[2]:5.1f} {b[3]:6.1f} "
                  f"{h}/{w:<3} {100*g[0]/g[1]:5.0f}% {g[2]:5.1f}")
    rates = wheel_rates([l for rows in (base, grown) for r in rows.values() for l in r[5]])
    chances = load("Tuning.json")[0]["chances"]
    print()
    if args.markdown:
        print("| spin of a floor | spins | revived (bot) | revive odds (tuning) |")
        print("|---|---|---|---|")
    for losses in sorted(rates):
        spins, revives = rates[losses]
        which = "first" if losses == 0 else f"after {losses} losing"
        tuned = 100 * tuned_revive_odds(chances, losses)
        if args.markdown:
            print(f"| {which} | {spins} | {100*revives/spins:.1f}% | {tuned:.1f}% |")
        else:
            print(f"{which:16} {spins:6} spins  revived {100*revives/spins:5.1f}%  "
                  f"tuning {tuned:5.1f}%")
    print(f"runs per cell: {args.runs}; base hero health {heroes['health']}; stuck: {stuck}",
          file=sys.stderr)
    return 1 if stuck else 0


if __name__ == "__main__":
    sys.exit(main())
