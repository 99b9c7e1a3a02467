// Menus drawn from a plain description: the menu bar's menus, their
// submenus and the picture's context menu. An entry names a command of the
// page's command table (commands.js) and the text it shows; whether it is
// enabled or checked is asked of the command each time its menu opens.
//
// Description: [{text, items}] for the bar; an item is
//   {command, text, args?}        an entry (checked when the command says so)
//   {text, items}                 a submenu
//   "-"                           a separator
// Texts are names as Texts.named takes them ("SetupCommands|Undo").

export class MenuBar {
    constructor(bar, menus, {texts, commands, shortcuts}) {
        this.bar = bar;
        this.menus = menus;
        this.context = {texts, commands, shortcuts};
        this.open = null;  // the open chain of menus, if any
        this.render();
    }

    // Draws the titles again, in the language of the texts.
    render() {
        this.close();
        this.bar.replaceChildren(...this.menus.map((menu, index) => this.title(menu, index)));
    }

    set texts(texts) {
        this.context.texts = texts;
        this.render();
    }

    title(menu, index) {
        const button = document.createElement("button");
        button.type = "button";
        button.className = "menu-title";
        button.setAttribute("role", "menuitem");
        button.setAttribute("aria-haspopup", "menu");
        button.setAttribute("aria-expanded", "false");
        button.textContent = this.context.texts.named(menu.text);
        button.addEventListener("click", () => this.toggle(index));
        // With a menu open, pointing at another title opens that one.
        button.addEventListener("pointerenter", () => {
            if (this.open !== null && this.openIndex !== index)
                this.openAt(index, false);
        });
        button.addEventListener("keydown", event => {
            if (event.key === "ArrowDown" || event.key === "Enter" || event.key === " ") {
                event.preventDefault();
                this.openAt(index, true);
            }
        });
        return button;
    }

    toggle(index) {
        if (this.open !== null && this.openIndex === index)
            this.close();
        else
            this.openAt(index, false);
    }

    openAt(index, focusFirst) {
        this.close();
        const title = this.bar.children[index];
        const bounds = title.getBoundingClientRect();
        this.openIndex = index;
        title.setAttribute("aria-expanded", "true");
        this.open = new MenuChain(this.menus[index].items, this.context, {
            left: bounds.left,
            top: bounds.bottom,
            bar: this.bar,
            onClose: () => this.closed(title),
            onSideways: step => this.openAt((index + step + this.menus.length) % this.menus.length, true),
        });
        if (focusFirst)
            this.open.focusFirst();
    }

    closed(title) {
        title.setAttribute("aria-expanded", "false");
        this.open = null;
        this.openIndex = -1;
    }

    close() {
        this.open?.close();
    }
}

// Opens a menu of Items at a point of the window (a context menu).
export function openMenuAt(items, context, left, top) {
    const chain = new MenuChain(items, context, {left, top, bar: null, onClose: () => {}, onSideways: () => {}});
    chain.focusFirst();
    return chain;
}

// A menu and the submenus opened from it, closed together.
class MenuChain {
    // Bar: the menu bar the chain was opened from (its titles open and
    // close menus themselves), or null.
    constructor(items, context, {left, top, bar, onClose, onSideways}) {
        this.context = context;
        this.onClose = onClose;
        this.onSideways = onSideways;
        this.lists = [];
        this.push(items, left, top);
        this.outside = event => {
            if (!this.lists.some(list => list.contains(event.target)) && !bar?.contains(event.target))
                this.close();
        };
        // Esc closes the menus wherever the focus is.
        this.escape = event => {
            if (event.key === "Escape") {
                event.preventDefault();
                event.stopPropagation();
                this.close();
            }
        };
        // Taken after the click that opened the menu has ended.
        setTimeout(() => document.addEventListener("pointerdown", this.outside, true));
        document.addEventListener("keydown", this.escape, true);
        this.onBlur = () => this.close();
        window.addEventListener("blur", this.onBlur);
    }

    push(items, left, top) {
        const list = this.build(items, this.lists.length);
        document.body.append(list);
        place(list, left, top);
        this.lists.push(list);
        return list;
    }

    // Closes the submenus deeper than Depth.
    trim(depth) {
        while (this.lists.length > depth + 1)
            this.lists.pop().remove();
    }

    close() {
        if (this.lists.length === 0)
            return;
        this.trim(-1);
        document.removeEventListener("pointerdown", this.outside, true);
        document.removeEventListener("keydown", this.escape, true);
        window.removeEventListener("blur", this.onBlur);
        this.onClose();
    }

    focusFirst(depth = 0) {
        enabledEntries(this.lists[depth])[0]?.focus();
    }

    build(items, depth) {
        const list = document.createElement("ul");
        list.className = "menu";
        list.setAttribute("role", "menu");
        for (const item of items)
            list.append(this.entry(item, depth));
        list.addEventListener("keydown", event => this.key(event, list, depth));
        return list;
    }

    entry(item, depth) {
        const element = document.createElement("li");
        if (item === "-") {
            element.setAttribute("role", "separator");
            return element;
        }
        const {texts, commands, shortcuts} = this.context;
        element.tabIndex = -1;
        const parts = ["check", "text", "shortcut", "arrow"].map(name => {
            const part = document.createElement("span");
            part.className = name;
            element.append(part);
            return part;
        });
        parts[1].textContent = texts.named(item.text, ...(item.args ?? []));
        if (item.items !== undefined) {
            element.setAttribute("role", "menuitem");
            element.setAttribute("aria-haspopup", "menu");
            element.addEventListener("pointerenter", () => this.openSubmenu(element, item, depth, false));
            element.addEventListener("click", () => this.openSubmenu(element, item, depth, true));
            return element;
        }
        const command = commands.get(item.command);
        const checked = command.checked?.();
        element.setAttribute("role", checked === undefined ? "menuitem" : command.radio ? "menuitemradio" : "menuitemcheckbox");
        if (checked !== undefined)
            element.setAttribute("aria-checked", String(checked));
        element.setAttribute("aria-disabled", String(!commands.enabled(item.command)));
        element.dataset.command = item.command;
        parts[2].textContent = shortcuts.labelOf(item.command);
        element.addEventListener("pointerenter", () => {
            this.trim(depth);
            element.focus();
        });
        element.addEventListener("click", () => this.choose(item.command));
        return element;
    }

    openSubmenu(element, item, depth, focusFirst) {
        this.trim(depth);
        element.focus();
        const bounds = element.getBoundingClientRect();
        this.push(item.items, bounds.right - 2, bounds.top - 4);
        if (focusFirst)
            this.focusFirst(depth + 1);
    }

    choose(command) {
        if (!this.context.commands.enabled(command))
            return;
        this.close();
        this.context.commands.run(command);
    }

    key(event, list, depth) {
        const entries = enabledEntries(list);
        const at = entries.indexOf(document.activeElement);
        const current = entries[at];
        switch (event.key) {
        case "ArrowDown": entries[(at + 1) % entries.length]?.focus(); break;
        case "ArrowUp": entries[(at - 1 + entries.length) % entries.length]?.focus(); break;
        case "ArrowRight":
            if (current?.getAttribute("aria-haspopup") === "menu")
                current.click();
            else
                this.onSideways(1);
            break;
        case "ArrowLeft":
            if (depth > 0) {
                this.trim(depth - 1);
                this.focusFirst(depth - 1);
            } else {
                this.onSideways(-1);
            }
            break;
        case "Enter": case " ": current?.click(); break;
        case "Tab": this.close(); break;
        default: return;
        }
        event.preventDefault();
        event.stopPropagation();
    }
}

// The entries of a menu the arrows move between: separators and disabled
// entries are passed over, as in a desktop menu.
function enabledEntries(list) {
    return [...list.children].filter(entry =>
        entry.getAttribute("role").startsWith("menuitem") && entry.getAttribute("aria-disabled") !== "true");
}

// Puts a menu at a point of the window, moved in where it would go past the
// window's right or bottom edge.
function place(list, left, top) {
    const width = list.offsetWidth;
    const height = list.offsetHeight;
    list.style.left = `${Math.max(0, Math.min(left, window.innerWidth - width))}px`;
    list.style.top = `${Math.max(0, Math.min(top, window.innerHeight - height))}px`;
}
