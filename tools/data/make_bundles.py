#!/usr/bin/env python3
"""Writes the language data bundles (resources/Data_en.bundle, resources/Data_de.bundle) from world.py.

Every file is stored the way the reference-data service answers: one JSON object whose "data" member
holds the content, every record wrapped in an object named after its model, every value a text.
The pictures are drawn by tools/images/make_reference.py.

    make_bundles.py                      the two shipped bundles
    make_bundles.py --synthetic DIR      a large English bundle for benchmarks (not shipped)
"""
import argparse
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import world  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LANGUAGES = ("en", "de")

SUMMARY_KEYS = ("armor_rating", "attack_strength", "healing_value", "durability_amount", "number_of_uses",
                "stackable_max", "health_value", "damage_easy", "damage_medium", "damage_hard")

# Two sentences per category; the item's recipe and its droppers are added below them.
CATEGORY_TEXTS = {
    "1": ("A dependable block for walls, floors and towers.", "Ein verlässlicher Block für Mauern, Böden und Türme."),
    "2": ("Found all over the open world.", "Überall in der offenen Welt zu finden."),
    "3": ("Prized by every smith in Stoneholm.", "Von jedem Schmied in Steinholm geschätzt."),
    "4": ("Shaped from the timber of the three great forests.",
          "Aus dem Holz der drei großen Wälder geformt."),
    "5": ("Wears down with use; keep a spare in your pack.",
          "Nutzt sich beim Gebrauch ab; trag ein Ersatzstück im Gepäck."),
    "6": ("Hold it in your hand to strike harder.", "Halte es in der Hand, um fester zuzuschlagen."),
    "7": ("Wear it to take less damage.", "Trag es, um weniger Schaden zu nehmen."),
    "8": ("Eat it to fill your hunger bar.", "Iss es, um deinen Hunger zu stillen."),
    "9": ("Carries a spark from one part of a machine to the next.",
          "Leitet einen Funken von einem Teil einer Maschine zum nächsten."),
    "10": ("Makes any hall feel like home.", "Macht jede Halle wohnlich."),
    "11": ("Gets you and your goods across the land.", "Bringt dich und deine Waren durchs Land."),
    "12": ("Grows best on turf in daylight.", "Wächst am besten auf Rasen bei Tageslicht."),
    "13": ("Left behind by the creatures of the realm.", "Von den Kreaturen des Reiches zurückgelassen."),
    "14": ("A workshop where the finer things are made.", "Eine Werkstatt, in der die feineren Dinge entstehen."),
    "15": ("Only seen during the winter festival.", "Nur während des Winterfests zu sehen."),
    "18": ("Drink it to feel its effect.", "Trink ihn, um seine Wirkung zu spüren."),
    "19": ("Throw it to share its effect with everyone nearby.",
           "Wirf es, um seine Wirkung mit allen in der Nähe zu teilen."),
}

RECIPE_TEXTS = {
    "grid": ("Crafted from: %s.", "Hergestellt aus: %s."),
    "furnace": ("Smelted from %s in a Hearth Furnace.", "Entsteht im Herdofen aus: %s."),
    "brew": ("Brewed from %s.", "Gebraut aus: %s."),
}
DROPPED_TEXT = ("Dropped by: %s.", "Hinterlassen von: %s.")
AND = (" and ", " und ")


def text(pair, lang):
    return pair[LANGUAGES.index(lang)] if isinstance(pair, tuple) else pair


def dump(path, payload):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(payload, f, ensure_ascii=False, separators=(",", ":"))


def wiki_address(name, lang):
    page = "".join(c for c in name.replace(" ", "_") if c.isalnum() or c == "_")
    return world.WIKI_BASE + ("" if lang == "en" else lang + "/") + page


class World:
    """world.py with ids, data values and cross references resolved."""

    def __init__(self):
        self.items = world.ITEMS
        self.by_slug = {i["slug"]: i for i in self.items}
        reserved = {i["id"] for i in self.items if i["id"]}
        next_id = 1
        for i in self.items:
            if not i["id"]:
                while str(next_id) in reserved:
                    next_id += 1
                i["id"] = str(next_id)
                next_id += 1
        bases = {c["id"]: c["base"] for c in world.CATEGORIES}
        last = {}
        for i in self.items:
            dv = i["dv"]
            if dv == "":
                number = bases[i["cat"]]
                bases[i["cat"]] += 1
                last[i["cat"]] = number
                i["data_value"] = str(number)
            elif dv.startswith("+"):
                i["data_value"] = "%d_%s" % (last[i["cat"]], dv[1:])
            else:
                i["data_value"] = dv
        for n, m in enumerate(world.MOBS, 1):
            m["id"] = str(n)
        self.droppers = {}
        for m in world.MOBS:
            for d in m["drops"]:
                self.droppers.setdefault(d["item"], []).append((m, d))
        self.users = {}
        for i in self.items:
            for recipe in [i["recipe"]] + i["others"]:
                for slug in (recipe or {}).get("slots", []):
                    if slug and i not in self.users.setdefault(slug, []):
                        self.users[slug].append(i)

    def name(self, entry, lang):
        return entry["en"] if lang == "en" else entry["de"]


def item_fields(w, i, lang):
    fields = {"id": i["id"], "name": w.name(i, lang), "image_file": i["slug"] + ".png",
              "data_value": i["data_value"], "category_id": i["cat"]}
    for key in SUMMARY_KEYS:
        fields[key] = i["fields"].get(key, "")
    fields["wiki_entry_url"] = wiki_address(i["en"], lang) if i["fields"].get("wiki") else ""
    fields["full_description"] = description(w, i, lang)
    return fields


def description(w, i, lang):
    own = i["fields"].get("desc")
    lines = [text(own, lang) if own else text(CATEGORY_TEXTS[i["cat"]], lang)]
    recipe = i["recipe"]
    if recipe:
        names = []
        for slug in recipe["slots"]:
            if slug and w.name(w.by_slug[slug], lang) not in names:
                names.append(w.name(w.by_slug[slug], lang))
        joined = ", ".join(names[:-1]) + text(AND, lang) + names[-1] if len(names) > 1 else names[0]
        lines.append(text(RECIPE_TEXTS[recipe["kind"]], lang) % joined)
    droppers = w.droppers.get(i["slug"], [])
    if droppers:
        lines.append(text(DROPPED_TEXT, lang) % ", ".join(w.name(m, lang) for m, _ in droppers))
    return "\n".join(lines)


def recipe_map(w, owner, recipe, number):
    result = {"id": str(int(owner["id"]) * 10 + number), "item_id": owner["id"]}
    for n, slug in enumerate(recipe["slots"], 1):
        result["slot_%d" % n] = w.by_slug[slug]["id"] if slug else ""
    result["uses_furnace"] = "1" if recipe["kind"] == "furnace" else "0"
    result["uses_brewing"] = "1" if recipe["kind"] == "brew" else "0"
    result["quantity_produces"] = str(recipe["makes"])
    return result


def item_record(w, i, lang):
    record = {"Item": item_fields(w, i, lang)}
    recipes = [r for r in [i["recipe"]] + i["others"] if r]
    if i["recipe"]:
        record["RelatedRecipe"] = {"Recipe": recipe_map(w, i, i["recipe"], 0)}
    elif int(i["id"]) % 2:
        # The service sends either form for an item that nobody crafts.
        record["RelatedRecipe"] = {"Recipe": {}}
    record["OtherRecipes"] = [{"Recipe": recipe_map(w, i, r, n)} for n, r in enumerate(i["others"], 1)]
    named = {}
    for recipe in recipes:
        for slug in recipe["slots"]:
            if slug:
                other = w.by_slug[slug]
                named[other["id"]] = {"img": other["slug"] + ".png", "name": w.name(other, lang)}
    record["Items"] = named
    return record


def list_entry(w, i, lang):
    return {"Item": {"id": i["id"], "name": w.name(i, lang), "data_value": i["data_value"],
                     "image_file": i["slug"] + ".png", "category_id": i["cat"]}}


def mob_record(w, m, lang):
    fields = {"id": m["id"], "mob_type_id": m["type"], "name": w.name(m, lang),
              "image_file": "mob_%s.png" % m["slug"], "thumb_image_file": "mob_%s_thumb.png" % m["slug"],
              "full_description": text(m["desc"], lang)}
    for key in SUMMARY_KEYS:
        fields[key] = m["fields"].get(key, "")
    fields["wiki_entry_url"] = ""
    return {"Mob": fields}


def write_bundle(w, lang, folder):
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.endswith(".dat"):
            os.remove(os.path.join(folder, name))

    def put(name, content):
        dump(os.path.join(folder, name), {"data": content})

    put("base.dat", {"categories": [
        {"Category": {"id": c["id"], "name": text((c["en"], c["de"]), lang), "image_file": "cat_%s.png" % c["slug"]}}
        for c in world.CATEGORIES]})
    ordered = sorted(w.items, key=lambda i: int(i["id"]))
    put("search.dat", {"items": [list_entry(w, i, lang) for i in ordered]})
    for c in world.CATEGORIES:
        put("c_%s.dat" % c["id"], {"items": [list_entry(w, i, lang) for i in w.items if i["cat"] == c["id"]]})
    for i in w.items:
        put("i_%s.dat" % i["id"], {"item": item_record(w, i, lang)})
        droppers = w.droppers.get(i["slug"])
        if droppers:
            put("drop_item_%s.dat" % i["id"], {"itemsmobs": [
                {"ItemsMob": {"mob_id": m["id"], "_mob_name": w.name(m, lang),
                              "_mob_thumb_image_file": "mob_%s_thumb.png" % m["slug"],
                              "reason": text(d["reason"], lang), "min": d["min"], "max": d["max"]}}
                for m, d in droppers]})
        users = w.users.get(i["slug"])
        if users:
            reverse = [{"Item": {"id": u["id"], "name": w.name(u, lang), "image_file": u["slug"] + ".png"}}
                       for u in users]
            if i["slug"] == "coldiron_ingot":
                # A recipe whose result was deleted at the service: the page skips such entries.
                reverse.append({"Item": {"id": "(null)", "name": "", "image_file": ""}})
            put("i_r_%s.dat" % i["id"], {"reverse": reverse})
    put("mob_types.dat", {"mobtypes": [
        {"MobType": {"id": t["id"], "name": text((t["en"], t["de"]), lang), "image_file": "mobtype_%s.png" % t["slug"]}}
        for t in world.MOB_TYPES]})
    for t in world.MOB_TYPES:
        put("mob_%s.dat" % t["id"], {"mobs": [mob_record(w, m, lang) for m in world.MOBS if m["type"] == t["id"]]})
    put("mobs.dat", {"mobs": [mob_record(w, m, lang) for m in world.MOBS]})
    for m in world.MOBS:
        put("m_%s.dat" % m["id"], {"mob": mob_record(w, m, lang)})
        put("drop_mob_%s.dat" % m["id"], {"itemsmobs": [
            {"ItemsMob": {"item_id": w.by_slug[d["item"]]["id"], "reason": text(d["reason"], lang),
                          "min": d["min"], "max": d["max"]}} for d in m["drops"]]})


SYLLABLES = ("ash", "bel", "cor", "dun", "el", "fen", "gar", "hol", "ir", "jas", "kel", "lor", "mor", "nim",
             "ost", "pel", "quar", "ros", "sil", "tor", "ul", "ven", "wyr", "yst", "zan")
NOUNS = ("Ore", "Ingot", "Planks", "Bricks", "Sword", "Helm", "Lantern", "Potion of Vigour", "Seeds", "Cog",
         "Rail", "Tile", "Shard", "Boots", "Pie", "Dye", "Felt", "Banner", "Flask", "Stew")


def write_synthetic(folder, count):
    """A big English bundle with names of the same shape as the real ones; only the list files."""
    rng = random.Random(5000)
    bundle = os.path.join(folder, "Data_en.bundle")
    os.makedirs(bundle, exist_ok=True)
    entries = []
    for n in range(1, count + 1):
        word = "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 3))).capitalize()
        name = "%s %s" % (word, rng.choice(NOUNS))
        if rng.random() < 0.1:
            value = rng.choice(("0", "?"))
        elif rng.random() < 0.3:
            value = "%d_%d" % (rng.randint(1, 999), rng.randint(1, 15))
        else:
            value = str(rng.randint(1, 2999))
        entries.append({"Item": {"id": str(n), "name": name, "data_value": value,
                                 "image_file": "synthetic_%d.png" % n, "category_id": str(n % 12 + 1)}})
    dump(os.path.join(bundle, "search.dat"), {"data": {"items": entries}})
    dump(os.path.join(bundle, "base.dat"), {"data": {"categories": [
        {"Category": {"id": str(c), "name": "Category %d" % c, "image_file": ""}} for c in range(1, 13)]}})


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--synthetic", metavar="DIR", help="write a large benchmark bundle into DIR instead")
    parser.add_argument("--count", type=int, default=5000, help="items in the benchmark bundle")
    args = parser.parse_args()
    if args.synthetic:
        write_synthetic(args.synthetic, args.count)
        return
    w = World()
    for lang in LANGUAGES:
        write_bundle(w, lang, os.path.join(ROOT, "resources", "Data_%s.bundle" % lang))


if __name__ == "__main__":
    main()
